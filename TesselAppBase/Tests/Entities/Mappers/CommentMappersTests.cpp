/*
 * Exercises comment mapping from single enumerations and attachments up to whole comments with
 * nested replies and the response that wraps a comment with its reaction data. Most cases start
 * from one filled-in base comment and change only the fields they are about. Several compare two
 * routes to the same entity, such as an inbox comment and the plain comment inside it, so that the
 * variants of the record cannot drift apart. Absent, empty and unknown values are kept apart
 * throughout, since each has its own mapped result.
 */
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CommentAttachmentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CommentClickActionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CommentCommentableMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CommentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CommentResponseMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/DTOMapperError.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace TesselAppBase;
using Entityset::Comment;

template <class T>
T decode(std::string_view json) {
    // Copies the view into a string before it is turned into data for the decoder.
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(std::string(json)));
}

// The address is derived from the id, so calling this twice with one id gives equal images and
// expected values can be built the same way.
Endpointry::ImageDTO image(std::string id) {
    return Endpointry::ImageDTO{.id = id, .url = Foundation::URL::fromString("https://img.example/" + id)};
}

// Neighbouring fields get different values, such as 2 replies and 7 in total, so that a mix-up
// shows. The edit date, parent, attachments, mentions and commentable image are not set here;
// cases that need them add them.
Endpointry::BaseCommentDTO baseComment(std::int64_t id) {
    Endpointry::BaseCommentDTO dto;
    dto.id = id;
    dto.body = "Lovely";
    dto.createdAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(100);
    dto.repliesCount = 2;
    dto.totalRepliesCount = 7;
    dto.cursor = "c" + std::to_string(id);
    dto.label = Endpointry::CommentLabelDTO(Endpointry::CommentLabelDTO::question);
    dto.clickAction = Endpointry::ClickActionDTO(Endpointry::ClickActionDTO::showCommentable);
    dto.user.id = 40;
    dto.user.kitovaId = "ana";
    dto.commentable = Endpointry::CommentableDTO{
        .id = 900, .heading = "Soup", .model = Endpointry::CommentableDTO::Model(Endpointry::CommentableDTO::Model::tip)};
    return dto;
}

// Takes the replies as an optional list because no list and an empty list map differently.
Endpointry::CommentDTO comment(std::int64_t id, std::optional<std::vector<Endpointry::CommentDTO>> replies) {
    Endpointry::CommentDTO dto{baseComment(id)};
    dto.replies = std::move(replies);
    return dto;
}

// Every text of an entity enumeration must be known to its transfer counterpart. Together with the
// equal sizes checked afterwards, this also catches a case added on the transfer side alone.
TEST(CommentEnumerations, ModelAndTransferKnowTheSameTexts) {
    for (const auto action : Comment::ClickAction::allCases())
        EXPECT_TRUE(Endpointry::ClickActionDTO(std::string(action.rawValue())).knownCase()) << action.rawValue();
    for (const auto label : Comment::Label::allCases())
        EXPECT_TRUE(Endpointry::CommentLabelDTO(std::string(label.rawValue())).knownCase()) << label.rawValue();
    for (const auto model : Comment::Commentable::Model::allCases())
        EXPECT_TRUE(Endpointry::CommentableDTO::Model(std::string(model.rawValue())).knownCase()) << model.rawValue();
    EXPECT_EQ(Comment::ClickAction::allCases().size(), Endpointry::ClickActionDTO::knownCases().size());
    EXPECT_EQ(Comment::Label::allCases().size(), Endpointry::CommentLabelDTO::knownCases().size());
    EXPECT_EQ(Comment::Commentable::Model::allCases().size(), Endpointry::CommentableDTO::Model::knownCases().size());
    // The cooksnap label is the second, the catch-all kind the fourth.
    EXPECT_EQ(Comment::Label::allCases()[1], Comment::Label::cooksnap);
    EXPECT_EQ(Comment::Commentable::Model::allCases()[3], Comment::Commentable::Model::unknown);
}

TEST(CommentMapper, MapsEveryFieldOfTheBaseComment) {
    auto dto = comment(1, std::nullopt);
    // Differs from the creation time of 100, so the two dates cannot be swapped unnoticed.
    dto.editedAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(200);
    dto.parentId = 77;
    dto.root = true;
    // Attachments and mentions each hold two elements, and the mentions run from id 9 to id 8, so
    // a change of order is visible.
    dto.attachments = {{.id = 5, .commentId = 1, .image = image("a")}, {.id = 6, .commentId = 1, .image = image("b")}};
    dto.mentions = {{.id = 9, .kitovaId = "bo"}, {.id = 8, .kitovaId = "cy"}};

    const auto mapped = CommentMapper::toEntity(dto);
    EXPECT_EQ(mapped.id, 1);
    EXPECT_EQ(mapped.body, "Lovely");
    EXPECT_EQ(mapped.user.id, 40);
    EXPECT_EQ(mapped.user.kitovaId, "ana");
    EXPECT_EQ(mapped.createdAt, dto.createdAt);
    EXPECT_EQ(mapped.editedAt, dto.editedAt);
    EXPECT_EQ(mapped.parentId, 77);
    EXPECT_EQ(mapped.repliesCount, 2);
    EXPECT_EQ(mapped.totalRepliesCount, 7);
    EXPECT_EQ(mapped.cursor, "c1");
    EXPECT_EQ(mapped.label, Comment::Label::question);
    ASSERT_TRUE(mapped.attachments);
    ASSERT_EQ(mapped.attachments->size(), 2u);
    EXPECT_EQ((*mapped.attachments)[0],
              (Entityset::CommentAttachment{.id = 5, .commentId = 1, .image = {.id = "a", .url = image("a").url}}));
    EXPECT_EQ((*mapped.attachments)[1].id, 6);
    EXPECT_EQ(mapped.mentions, (std::vector<Entityset::Mention>{{.id = 9, .kitovaId = "bo"}, {.id = 8, .kitovaId = "cy"}}));
    EXPECT_FALSE(mapped.replies);
    EXPECT_EQ(mapped.clickAction, Comment::ClickAction::showCommentable);
    EXPECT_EQ(mapped.commentable.id, 900);
    EXPECT_EQ(mapped.commentable.heading, "Soup");
    EXPECT_EQ(mapped.commentable.model, Comment::Commentable::Model::tip);
    EXPECT_FALSE(mapped.commentable.image);
    EXPECT_TRUE(mapped.root);
}

// Runs twice over one record: first with the fields missing, then with texts that no case matches.
// Both must end in no label and in the showThread action.
TEST(CommentMapper, FillsTheDefaultsOfMissingOrUnknownData) {
    auto dto = comment(1, std::nullopt);
    dto.body.reset();
    dto.label.reset();
    dto.clickAction.reset();
    dto.attachments.clear();
    auto mapped = CommentMapper::toEntity(dto);
    // A missing body turns into an empty string, while a missing label stays absent.
    EXPECT_EQ(mapped.body, "");
    EXPECT_FALSE(mapped.label);
    EXPECT_EQ(mapped.clickAction, Comment::ClickAction::showThread);
    ASSERT_TRUE(mapped.attachments) << "an empty attachment list stays present";
    EXPECT_TRUE(mapped.attachments->empty());

    // Built from free text, the record accepts values outside its known cases; the mapper decides
    // what becomes of them.
    dto.label = Endpointry::CommentLabelDTO(std::string("shout"));
    dto.clickAction = Endpointry::ClickActionDTO(std::string("open_everything"));
    mapped = CommentMapper::toEntity(dto);
    EXPECT_FALSE(mapped.label);
    EXPECT_EQ(mapped.clickAction, Comment::ClickAction::showThread);
}

// No list, an empty list and a filled list are three distinct results, and the distinction has to
// hold at every depth.
TEST(CommentMapper, KeepsAbsentEmptyAndNestedRepliesApart) {
    EXPECT_FALSE(CommentMapper::toEntity(comment(1, std::nullopt)).replies);

    const auto empty = CommentMapper::toEntity(comment(1, std::vector<Endpointry::CommentDTO>{}));
    ASSERT_TRUE(empty.replies);
    EXPECT_TRUE(empty.replies->empty());

    // The tree is 1 with replies 2 and 5, where 2 holds 3 and 3 holds 4. Comment 4 has no list and
    // comment 5 an empty one, so both endings occur below the top level.
    const auto nested = CommentMapper::toEntity(comment(
        1, std::vector{comment(2, std::vector{comment(3, std::vector{comment(4, std::nullopt)})}),
                       comment(5, std::vector<Endpointry::CommentDTO>{})}));
    ASSERT_TRUE(nested.replies);
    ASSERT_EQ(nested.replies->size(), 2u);
    // A reference into the nested entity, which stays valid because that entity is a named
    // constant living to the end of the case.
    const auto& first = (*nested.replies)[0];
    EXPECT_EQ(first.id, 2);
    ASSERT_TRUE(first.replies);
    ASSERT_EQ(first.replies->size(), 1u);
    EXPECT_EQ((*first.replies)[0].id, 3);
    ASSERT_TRUE((*first.replies)[0].replies);
    EXPECT_EQ((*(*first.replies)[0].replies)[0].id, 4);
    EXPECT_FALSE((*(*first.replies)[0].replies)[0].replies);
    EXPECT_EQ((*nested.replies)[1].id, 5);

    // An inbox comment carries a type on top of the comment. Mapping it must equal mapping the
    // comment part alone, replies included.
    Endpointry::InboxItemCommentDTO inbox{comment(1, std::vector{comment(2, std::nullopt)})};
    inbox.type = "comment";
    EXPECT_EQ(CommentMapper::toEntity(inbox), CommentMapper::toEntity(Endpointry::CommentDTO{inbox}));
    ASSERT_TRUE((*nested.replies)[1].replies);
    EXPECT_TRUE((*nested.replies)[1].replies->empty());
}

TEST(CommentMapper, AWithoutRepliesCommentNeverHasReplies) {
    Endpointry::CommentWithoutRepliesDTO dto{baseComment(3)};
    // The count says 12 although this form has no reply list, so the count must be copied and not
    // computed from replies.
    dto.repliesCount = 12;
    const auto mapped = CommentMapper::toEntity(dto);
    EXPECT_FALSE(mapped.replies);
    EXPECT_EQ(mapped.repliesCount, 12);
    // The same base data wrapped as a full comment without replies must give an equal entity.
    EXPECT_EQ(mapped, CommentMapper::toEntity(Endpointry::CommentDTO{dto}));
}

TEST(CommentMapper, DecodesNestedRepliesFromJSON) {
    constexpr std::string_view user =
        R"("user": {"id": 4, "href": "https://cook.example/users/4", "kitova_id": "di", "recipe_count": 0,
                    "draft_recipes_count": 0, "published_cooksnaps_count": 0, "published_tips_count": 0,
                    "follower_count": 0, "followee_count": 0, "staff": false})";
    constexpr std::string_view commentable =
        R"("commentable": {"id": 1, "model": "Recipe", "user": {"id": 2, "kitova_id": "x", "recipe_count": 0}})";
    // Writes one comment with the keys these records need and appends the tail before the closing
    // brace. The tail starts with its own comma, or is empty to leave the replies key out.
    const auto object = [&](int id, std::string_view tail) {
        return "{\"id\": " + std::to_string(id) +
               R"(, "created_at": 1, "replies_count": 0, "total_replies_count": 0, "cursor": "", "root": false, )" +
               std::string(user) + ", " + std::string(commentable) + R"(, "attachments": [], "mentions": [])" +
               std::string(tail) + "}";
    };
    // Comment 1 holds comment 2 with an empty replies list and comment 3 without the key, so the
    // decoder has to preserve that difference for the mapper.
    const auto json = object(1, ", \"replies\": [" + object(2, R"(, "replies": [])") + "," + object(3, "") + "]");
    const auto mapped = CommentMapper::toEntity(decode<Endpointry::CommentDTO>(json));
    ASSERT_TRUE(mapped.replies);
    ASSERT_EQ(mapped.replies->size(), 2u);
    ASSERT_TRUE((*mapped.replies)[0].replies);
    EXPECT_TRUE((*mapped.replies)[0].replies->empty());
    EXPECT_FALSE((*mapped.replies)[1].replies);
    EXPECT_EQ(mapped.commentable.model, Comment::Commentable::Model::recipe);
    // The JSON has neither a body nor a click action, so the defaults are reached from decoded
    // data as well as from records built by hand.
    EXPECT_EQ(mapped.body, "");
    EXPECT_EQ(mapped.clickAction, Comment::ClickAction::showThread);
}

TEST(CommentCommentableMapper, UnknownKindsBecomeTheCatchAllAndTheImageIsOptional) {
    auto dto = baseComment(1).commentable;
    dto.model = Endpointry::CommentableDTO::Model(std::string("Cookbook"));
    // Unlike a comment's body, a missing heading stays absent and does not become an empty string.
    dto.heading.reset();
    dto.user.name = "Bo";
    auto mapped = CommentCommentableMapper::toEntity(dto);
    EXPECT_EQ(mapped.model, Comment::Commentable::Model::unknown);
    EXPECT_FALSE(mapped.heading);
    EXPECT_FALSE(mapped.image);
    EXPECT_EQ(mapped.user.name, "Bo");

    // The same record is mapped again with an image and a known kind, to show that both then come
    // through.
    dto.image = image("p");
    dto.model = Endpointry::CommentableDTO::Model(Endpointry::CommentableDTO::Model::contest);
    mapped = CommentCommentableMapper::toEntity(dto);
    EXPECT_EQ(mapped.model, Comment::Commentable::Model::contest);
    EXPECT_EQ(mapped.image, (Entityset::Image{.id = "p", .url = image("p").url}));
}

// Two separate record types carry the same data, and equal input must give equal entities.
TEST(CommentAttachmentMapper, BothFormsMapByTheSameRule) {
    const Endpointry::CommentAttachmentDTO plain{.id = 1, .commentId = 2, .image = image("i")};
    const Endpointry::FeedCommentAttachmentDTO feed{.id = 1, .commentId = 2, .image = image("i")};
    EXPECT_EQ(CommentAttachmentMapper::toEntity(plain), CommentAttachmentMapper::toEntity(feed));
    EXPECT_EQ(CommentAttachmentMapper::toEntity(plain).commentId, 2);
}

TEST(CommentClickActionMapper, GivesNoValueForUnknownText) {
    EXPECT_EQ(CommentClickActionMapper::toEntity(Endpointry::ClickActionDTO(Endpointry::ClickActionDTO::showThread)),
              Comment::ClickAction::showThread);
    // Matching is case-sensitive, so the capitalised text is unknown. This mapper reports that as
    // no value; the showThread fallback is applied by CommentMapper.
    EXPECT_FALSE(CommentClickActionMapper::toEntity(Endpointry::ClickActionDTO(std::string("Show_Thread"))));
}

// The reactable id is a parameter so that a case can tell the counts apart and check their order.
Endpointry::ReactionCountDTO count(std::optional<std::string> emoji, std::int64_t reactableId) {
    return Endpointry::ReactionCountDTO{
        .emoji = std::move(emoji),
        .count = 3,
        .reactableId = reactableId,
        .reactableType = Endpointry::ReactionResourceTypeDTO(Endpointry::ReactionResourceTypeDTO::comment)};
}

TEST(CommentResponseMapper, MapsTheCommentAndItsReactionDataInOrder) {
    Endpointry::CommentWithMetadataResultDTO dto{.result = comment(1, std::nullopt)};
    // In this response the user's own reactions are plain emoji texts, not reaction records as on
    // the comment pages, and they are copied in order.
    dto.extra.currentUserReactions = {"👏", "😋"};
    dto.extra.reactionCounts = {count("👏", 1), count("😋", 2)};
    dto.extra.relevantReacters = {Endpointry::UserThumbnailDTO{.id = 8}, Endpointry::UserThumbnailDTO{.id = 9}};
    const auto response = CommentResponseMapper::toEntity(dto);
    EXPECT_EQ(response.result, CommentMapper::toEntity(dto.result));
    ASSERT_EQ(response.extra.reactionCounts.size(), 2u);
    EXPECT_EQ(response.extra.reactionCounts[0].reactableId, 1);
    EXPECT_EQ(response.extra.reactionCounts[1].emoji, "😋");
    EXPECT_EQ(response.extra.currentUserReactions, (std::vector<std::string>{"👏", "😋"}));
    // Guards the index into the reacters below.
    ASSERT_EQ(response.extra.relevantReacters.size(), 2u);
    EXPECT_EQ(response.extra.relevantReacters[1].id, 9);
}

TEST(CommentResponseMapper, ARejectedReactionCountFailsTheWholeResponse) {
    Endpointry::CommentWithMetadataResultDTO dto{.result = comment(1, std::nullopt)};
    // The first count is valid and the second lacks its emoji. One bad element is enough to reject
    // everything, so no shortened list is returned.
    dto.extra.reactionCounts = {count("👏", 1), count(std::nullopt, 2)};
    try {
        CommentResponseMapper::toEntity(dto);
        // Reached only when the mapping did not throw, which would otherwise let the case pass
        // without checking anything.
        FAIL() << "no error";
    } catch (const DTOMapperError& error) {
        EXPECT_EQ(error.errorDescription(), std::string(DTOMapperError::invalidReactionCountMessage));
    }
}

} // namespace
