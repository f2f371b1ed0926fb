/*
 * Covers the mapping of comment, reply and cooksnap pages, whose extras carry cursors, a total,
 * links, the user's reactions and reaction counts. Small builders create valid or deliberately
 * unmappable records, and a wrapper turns the mapper's exception into a comparable text. The cases
 * check the copied fields, the difference between empty and absent values, and which error wins
 * when several parts of a page are bad.
 */
#include "TesselAppBase/Main/Entities/Mappers/CommentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/DTOMapperError.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedCommentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedLatestCooksnapsMapper.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using namespace TesselAppBase;
using Endpointry::ReactionResourceTypeDTO;

// The default type is one the page mappers accept; passing "cooksnap" produces a reaction they
// refuse.
Endpointry::ReactionDTO reaction(std::int64_t id, std::string type = "comment") {
    return Endpointry::ReactionDTO{
        .id = id, .emoji = "😋", .reactableId = 1, .reactableType = ReactionResourceTypeDTO(std::move(type))};
}

// Passing no emoji produces a count that the page mappers refuse.
Endpointry::ReactionCountDTO count(std::optional<std::string> emoji) {
    return Endpointry::ReactionCountDTO{
        .emoji = std::move(emoji), .count = 2, .reactableId = 1,
        .reactableType = ReactionResourceTypeDTO(ReactionResourceTypeDTO::comment)};
}

Endpointry::CommentDTO comment(std::int64_t id) {
    Endpointry::CommentDTO dto;
    dto.id = id;
    return dto;
}

Endpointry::LinkDTO nextLink() {
    return Endpointry::LinkDTO{.next = Endpointry::LinkPageDTO{.href = Foundation::URL::fromString("https://api.example/p2")}};
}

// Returns the error's text, or nothing if the mapping went through. Only DTOMapperError is caught,
// so another exception escapes and fails the calling case.
std::optional<std::string> refusal(const std::function<void()>& map) {
    try {
        map();
    } catch (const DTOMapperError& error) {
        return error.errorDescription();
    }
    return std::nullopt;
}

TEST(PagedCommentMapper, MapsItemsAndEveryFieldOfTheExtra) {
    Endpointry::CommentsResultDTO dto{.result = {comment(1), comment(2)}};
    // The two cursors differ, so swapping before and after is noticed, and the total of 40 cannot
    // come from counting the two comments.
    dto.extra = {.after = "a", .before = "b", .totalCount = 40, .links = nextLink(),
                 .currentUserReactions = {reaction(5), reaction(6)}, .reactionCounts = {count("👏"), count("😋")}};
    const auto page = PagedCommentMapper::toEntity(dto);
    ASSERT_EQ(page.values.size(), 2u);
    EXPECT_EQ(page.values[0], CommentMapper::toEntity(comment(1)));
    EXPECT_EQ(page.values[1].id, 2);
    ASSERT_TRUE(page.extra);
    EXPECT_EQ(page.extra->totalCount, 40);
    EXPECT_EQ(page.extra->before, "b");
    EXPECT_EQ(page.extra->after, "a");
    // Both levels are optional and must be present before the address is read.
    ASSERT_TRUE(page.extra->links && page.extra->links->next);
    EXPECT_EQ(page.extra->links->next->href, Foundation::URL::fromString("https://api.example/p2"));
    ASSERT_EQ(page.extra->currentUserReactions->size(), 2u);
    EXPECT_EQ((*page.extra->currentUserReactions)[1].id, 6);
    ASSERT_EQ(page.extra->reactionCounts->size(), 2u);
    EXPECT_EQ((*page.extra->reactionCounts)[1].emoji, "😋");
}

TEST(PagedCommentMapper, EmptyListsStayPresentAndAMissingTotalStaysAbsent) {
    // A replies record left at its defaults has no total, and its lists are empty but still mapped
    // as present.
    Endpointry::CommentRepliesResultDTO replies;
    const auto page = PagedCommentMapper::toEntity(replies);
    ASSERT_TRUE(page.extra);
    EXPECT_FALSE(page.extra->totalCount);
    ASSERT_TRUE(page.extra->links);
    EXPECT_FALSE(page.extra->links->next);
    ASSERT_TRUE(page.extra->currentUserReactions);
    EXPECT_TRUE(page.extra->currentUserReactions->empty());
    ASSERT_TRUE(page.extra->reactionCounts);
    EXPECT_TRUE(page.extra->reactionCounts->empty());
    EXPECT_FALSE(page.extra->before);

    // A total that is present passes through unchanged, so the absence checked above comes from
    // the record and not from the mapper dropping it.
    replies.extra.totalCount = 3;
    EXPECT_EQ(PagedCommentMapper::toEntity(replies).extra->totalCount, 3);
    EXPECT_EQ(PagedCommentMapper::toEntity(Endpointry::CommentsResultDTO{}).extra->totalCount, 0)
        << "a comments page always has its total";
}

// Runs the same inputs through all three page kinds, which must agree on the error and on its
// precedence.
TEST(CursorPages, FailWithTheFirstBadReactionBeforeAnyBadCount) {
    const std::string badReaction(DTOMapperError::invalidReactionMessage);
    const std::string badCount(DTOMapperError::invalidReactionCountMessage);
    struct Case {
        std::vector<Endpointry::ReactionDTO> reactions;
        std::vector<Endpointry::ReactionCountDTO> counts;
        std::optional<std::string> error;
    };
    // The first row has a good reaction and a bad second count, so the count error appears. In the
    // second row both lists hold a bad element and the reaction error must win, which fixes the
    // order of mapping. The third row is valid and expects no error.
    const Case cases[] = {
        {{reaction(1)}, {count("👏"), count(std::nullopt)}, badCount},
        {{reaction(1), reaction(2, "cooksnap")}, {count(std::nullopt)}, badReaction},
        {{reaction(1)}, {count("👏")}, std::nullopt},
    };
    for (const auto& c : cases) {
        Endpointry::CommentsResultDTO comments{.result = {comment(1)}};
        comments.extra.currentUserReactions = c.reactions;
        comments.extra.reactionCounts = c.counts;
        // The mapped page is discarded; only the error text, or its absence, matters here.
        EXPECT_EQ(refusal([&] { PagedCommentMapper::toEntity(comments); }), c.error);

        Endpointry::CommentRepliesResultDTO replies{.result = {comment(1)}};
        replies.extra.currentUserReactions = c.reactions;
        replies.extra.reactionCounts = c.counts;
        EXPECT_EQ(refusal([&] { PagedCommentMapper::toEntity(replies); }), c.error);

        Endpointry::CooksnapsResultDTO cooksnaps{.result = {Endpointry::CooksnapDTO{.id = 1}}};
        cooksnaps.extra.currentUserReactions = c.reactions;
        cooksnaps.extra.reactionCounts = c.counts;
        EXPECT_EQ(refusal([&] { PagedLatestCooksnapsMapper::toEntity(cooksnaps); }), c.error);
    }
}

TEST(PagedLatestCooksnapsMapper, MapsItemsAndAnExtraWithoutNextLink) {
    Endpointry::CooksnapsResultDTO dto{.result = {Endpointry::CooksnapDTO{.id = 1}, Endpointry::CooksnapDTO{.id = 2}}};
    // Only the after cursor and the total are set; the links and the reactions stay at their
    // defaults and must still come out as present values.
    dto.extra.after = "z";
    dto.extra.totalCount = 12;
    const auto page = PagedLatestCooksnapsMapper::toEntity(dto);
    ASSERT_EQ(page.values.size(), 2u);
    EXPECT_EQ(page.values[1].id, 2);
    ASSERT_TRUE(page.extra);
    EXPECT_EQ(page.extra->totalCount, 12);
    EXPECT_EQ(page.extra->after, "z");
    ASSERT_TRUE(page.extra->links);
    EXPECT_FALSE(page.extra->links->next);
    EXPECT_TRUE(page.extra->currentUserReactions && page.extra->currentUserReactions->empty());
}

} // namespace
