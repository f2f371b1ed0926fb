/*
 * Checks the mappers for the parts of a feed: users, comments, attachments, reactions, tips and
 * recipes. Where an object has several transfer forms, the tests feed equivalent data through them
 * and compare the entities. Comments, recipes and plain tips do not carry a full author, so the
 * caller passes an already mapped user as a second argument. Bad input can fail at two stages: a
 * missing required key while decoding, or an unusable value later in the mapper with a
 * DTOMapperError.
 */
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/DTOMapperError.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedCommentAttachmentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedCommentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedReactionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedRecipeMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedTipMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedUserMapper.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace TesselAppBase;

Foundation::URL url(std::string_view text) { return *Foundation::URL::fromString(text); }

template <class T>
T decode(std::string_view json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(json));
}

// Turns the outcome of a call into text so that one comparison covers it: the error's description,
// empty text if it has none, or a fixed phrase when nothing was thrown. Exceptions of other types
// pass through and fail the test.
std::string errorOf(auto&& call) {
    try {
        call();
    } catch (const DTOMapperError& error) {
        return error.errorDescription().value_or("");
    }
    return "no throw";
}

const Entityset::Image avatar{.id = "av", .url = url("https://img.example/av"), .urlQuery = std::nullopt};

TEST(FeedUserMapper, EachUserFormFillsTheCountsAndURLItCarries) {
    // The two counts differ, 2 and 3, so swapping them would be noticed. The payload has no name,
    // which becomes empty text.
    auto feedUser = FeedUserMapper::toEntity(decode<Endpointry::FeedUserDTO>(R"({"id": 1, "href": "https://c.example/u/1",
        "kitova_id": "ana", "image": {"id": "av", "url": "https://img.example/av"},
        "published_cooksnaps_count": 2, "published_recipes_count": 3})"));
    EXPECT_EQ(feedUser, (Entityset::FeedUser{.id = 1, .kitovaId = "ana", .name = "", .image = avatar,
                                             .publishedRecipesCount = 3, .publishedCooksnapsCount = 2,
                                             .url = url("https://c.example/u/1")}));

    // The thumbnail's link is not taken over.
    auto thumbnail = FeedUserMapper::toEntity(decode<Endpointry::UserThumbnailDTO>(
        R"({"id": 4, "name": "Bo", "kitova_id": "bo", "href": "https://c.example/u/4", "recipe_count": 9})"));
    // recipe_count 9 arrives as publishedRecipesCount. The cooksnap count and the URL are left at
    // the entity's defaults.
    EXPECT_EQ(thumbnail, (Entityset::FeedUser{.id = 4, .kitovaId = "bo", .name = "Bo", .publishedRecipesCount = 9}));

    // Offers a draft recipe count but no published one. The published recipe count must therefore
    // stay unset instead of borrowing the draft value or turning into 0.
    constexpr std::string_view base = R"({"id": 5, "href": "https://c.example/u/5", "kitova_id": "cy", "name": "Cy",
        "draft_recipes_count": 0, "published_cooksnaps_count": 7, "published_tips_count": 0, "staff": false})";
    auto fromBase = FeedUserMapper::toEntity(decode<Endpointry::BaseUserDTO>(base));
    EXPECT_EQ(fromBase, (Entityset::FeedUser{.id = 5, .kitovaId = "cy", .name = "Cy", .publishedRecipesCount = std::nullopt,
                                             .publishedCooksnapsCount = 7, .url = url("https://c.example/u/5")}));
    // The same text is decoded as the other user type, so a difference here can come only from the
    // type and its mapping.
    EXPECT_EQ(FeedUserMapper::toEntity(decode<Endpointry::UserDTO>(base)), fromBase);
}

TEST(FeedUserDTO, AMissingProfileURLIsADecodingError) {
    // The tip test below decodes a user with these same keys plus href, so the absent address is
    // what causes the refusal.
    EXPECT_ANY_THROW(decode<Endpointry::FeedUserDTO>(
        R"({"id": 1, "kitova_id": "a", "published_cooksnaps_count": 0, "published_recipes_count": 0})"));
}

// Leaves out body and cursor to reach their defaults, and contains no author at all.
constexpr std::string_view commentJSON = R"({"id": 8, "created_at": 100, "comments_count": 2, "click_action": "show_thread",
    "attachments": [{"id": 1, "comment_id": 8, "image": {"id": "p1"}}, {"id": 2, "comment_id": 8, "image": {"id": "p2"}}]})";

TEST(FeedCommentMapper, MapsWithTheGivenUserAndDefaultsTheBody) {
    // Since the payload names no author, finding this user in the result proves that it came from
    // the argument.
    const auto user = Entityset::FeedUser::unresolvedUser(3);
    auto comment = FeedCommentMapper::toEntity(decode<Endpointry::FeedCommentDTO>(commentJSON), user);
    EXPECT_EQ(comment.id, 8);
    EXPECT_EQ(comment.body, "");
    EXPECT_EQ(comment.user, user);
    EXPECT_EQ(comment.createdAt, Foundation::Date::fromTimeIntervalSinceReferenceDate(100));
    EXPECT_EQ(comment.cursor, std::nullopt);
    EXPECT_EQ(comment.clickAction, Entityset::Comment::ClickAction::showThread);
    EXPECT_EQ(comment.commentsCount, 2);
    // The attachments are optional in the entity, so presence is asserted before the size is read
    // through the pointer syntax.
    ASSERT_TRUE(comment.attachments.has_value());
    ASSERT_EQ(comment.attachments->size(), 2u);
    EXPECT_EQ((*comment.attachments)[1].image.id, "p2");

    auto bare = FeedCommentMapper::toEntity(
        decode<Endpointry::FeedCommentDTO>(
            R"({"id": 9, "created_at": 0, "comments_count": 0, "click_action": "show_commentable", "cursor": "c9", "attachments": []})"),
        user);
    // An empty list in the payload gives a present, empty list in the entity. A caller can tell
    // that apart from no list.
    EXPECT_EQ(bare.attachments, std::vector<Entityset::FeedCommentAttachment>{});
    EXPECT_EQ(bare.cursor, "c9");
}

TEST(FeedCommentMapper, AMissingOrUnknownClickActionThrows) {
    for (std::string_view json : {R"({"id": 1, "created_at": 0, "comments_count": 0, "attachments": []})",
                                  R"({"id": 1, "created_at": 0, "comments_count": 0, "attachments": [], "click_action": "wave"})"}) {
        // Decoding accepts both payloads and stays outside errorOf, so the message below can come
        // only from the mapper. An absent action and the unknown wave are reported in the same
        // way.
        auto dto = decode<Endpointry::FeedCommentDTO>(json);
        EXPECT_EQ(errorOf([&] { FeedCommentMapper::toEntity(dto, Entityset::FeedUser{}); }),
                  "toEntity(from:with:) requires FeedCommentDTO to contain valid clickAction")
            << json;
    }
}

TEST(FeedCommentAttachmentMapper, BothFormsGiveTheSameAttachment) {
    // One payload serves both attachment types, which lets the second result be compared directly
    // with the first.
    constexpr std::string_view json = R"({"id": 4, "comment_id": 5, "image": {"id": "x", "url": "https://img.example/x"}})";
    auto feed = FeedCommentAttachmentMapper::toEntity(decode<Endpointry::FeedCommentAttachmentDTO>(json));
    EXPECT_EQ(feed, (Entityset::FeedCommentAttachment{
                        .id = 4, .commentId = 5, .image = {.id = "x", .url = url("https://img.example/x")}}));
    EXPECT_EQ(FeedCommentAttachmentMapper::toEntity(decode<Endpointry::CommentAttachmentDTO>(json)), feed);
    EXPECT_EQ(FeedReactionMapper::toEntity(Endpointry::FeedReactionDTO{.id = 2, .emoji = "👏"}),
              (Entityset::FeedReaction{.id = 2, .emoji = "👏"}));
}

// An enriched tip carries its whole author, while the plain form has just an id and a type and
// needs the user from the caller. With the same author supplied, both must give equal entities.
TEST(FeedTipMapper, BothFormsFollowOneRule) {
    constexpr std::string_view author = R"({"id": 1, "href": "https://c.example/u/1", "kitova_id": "ana",
        "published_cooksnaps_count": 0, "published_recipes_count": 1})";
    // The author is joined in as text, so the user sits inside the tip's own JSON. Descriptions
    // and images are sent in descending order to expose sorting.
    auto enriched = decode<Endpointry::FeedEnrichedTipDTO>(std::string(R"({"id": 6, "descriptions": ["b", "a"],
        "images": [{"id": "2"}, {"id": "1"}], "published_at": 50, "user": )") + std::string(author) + "}");
    auto tip = FeedTipMapper::toEntity(enriched);
    EXPECT_EQ(tip.title, "");
    EXPECT_EQ(tip.mainDescription, "");
    EXPECT_EQ(tip.descriptions, (std::vector<std::string>{"b", "a"}));
    ASSERT_EQ(tip.images.size(), 2u);
    EXPECT_EQ(tip.images[0].id, "2");
    EXPECT_EQ(tip.coverImage, std::nullopt);
    EXPECT_EQ(tip.publishedAt, Foundation::Date::fromTimeIntervalSinceReferenceDate(50));

    auto referenced = decode<Endpointry::FeedTipDTO>(R"({"id": 6, "descriptions": ["b", "a"],
        "images": [{"id": "2"}, {"id": "1"}], "published_at": 50, "user": {"id": 1, "type": "user"}})");
    // Mapping the enriched tip's author for the second argument makes the two results comparable.
    // The reference's id 1 agrees with that author.
    EXPECT_EQ(FeedTipMapper::toEntity(referenced, FeedUserMapper::toEntity(enriched.user)), tip);
}

// Title, story, view count, horizontal offset, ingredients and step attachments are left out on
// purpose, because the next test states what each of them becomes.
constexpr std::string_view recipeJSON = R"({"id": 20, "url": "https://c.example/r/20", "bookmarks_count": 3,
    "feedbacks_count": 4, "reaction_counts": [{"emoji": "😋", "count": 2, "reactable_id": 20, "reactable_type": "recipe"}],
    "mentions": [{"id": 1, "kitova_id": "ana"}], "image_vertical_offset": 0.5,
    "user": {"id": 1, "type": "user"}})";

// Missing values fall into three groups: title and view count get empty text and 0, story and
// horizontal offset stay unset, and the lists are present but empty.
TEST(FeedRecipeMapper, DefaultsTheViewCountAndKeepsListsPresent) {
    const auto user = Entityset::FeedUser::unresolvedUser(1);
    auto recipe = FeedRecipeMapper::toEntity(decode<Endpointry::FeedRecipeDTO>(recipeJSON), user);
    EXPECT_EQ(recipe.id, 20);
    EXPECT_EQ(recipe.user, user);
    EXPECT_EQ(recipe.title, "");
    EXPECT_EQ(recipe.story, std::nullopt);
    EXPECT_EQ(recipe.viewCount, 0);
    EXPECT_EQ(recipe.bookmarksCount, 3);
    EXPECT_EQ(recipe.feedbacksCount, 4);
    EXPECT_EQ(recipe.imageVerticalOffset, 0.5);
    EXPECT_EQ(recipe.imageHorizontalOffset, std::nullopt);
    EXPECT_EQ(recipe.url, url("https://c.example/r/20"));
    EXPECT_EQ(recipe.stepAttachments, std::vector<Entityset::StepAttachment>{});
    EXPECT_EQ(recipe.ingredients, std::vector<Entityset::Ingredient>{});
    ASSERT_EQ(recipe.reactionCounts.size(), 1u);
    EXPECT_EQ(recipe.reactionCounts[0].emoji, "😋");
    ASSERT_EQ(recipe.mentions.size(), 1u);
}

TEST(FeedRecipeMapper, ARejectedReactionCountFailsTheRecipe) {
    auto dto = decode<Endpointry::FeedRecipeDTO>(recipeJSON);
    // The first count stays valid and the copy loses its emoji. One bad entry after a good one
    // must fail the whole recipe, not just be skipped.
    dto.reactionCounts.push_back(dto.reactionCounts[0]);
    dto.reactionCounts[1].emoji.reset();
    EXPECT_EQ(errorOf([&] { FeedRecipeMapper::toEntity(dto, Entityset::FeedUser{}); }),
              DTOMapperError::invalidReactionCountMessage);
}

} // namespace
