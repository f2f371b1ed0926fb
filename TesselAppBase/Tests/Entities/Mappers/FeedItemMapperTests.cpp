/*
 * Assembles whole feed pages as JSON text, decodes them and checks the mapped items together with
 * the page's extra part. Items refer to actors and subjects by id and type, and the full objects
 * travel separately in the extra data, so the mapper has to join the two. The tests vary which
 * objects are supplied: a user without a match becomes a placeholder, while a recipe without one
 * is left out. An unknown item type, by contrast, fails the page.
 */
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/DTOMapperError.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedFeedItemsMapper.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace TesselAppBase;
using Entityset::FeedItem;

// Both arguments are comma-separated objects without the enclosing brackets, which are added here.
// The keys before and followee_user_ids are omitted, so the tests can check that they stay unset.
Endpointry::FeedItemsResultDTO decodePage(std::string_view items, std::string_view data) {
    std::string json = R"({"result": [)" + std::string(items) + R"(], "extra": {"after": "next-cursor",
        "links": {"next": {"href": "https://api.example/feed?after=next-cursor"}}, "bookmarked_recipe_ids": [3, 1],
        "follower_user_ids": [7], "current_user_reactions": [], "feed_seen": true,
        "reaction_counts": [{"emoji": "😋", "count": 2, "reactable_id": 20, "reactable_type": "recipe"}],
        "data": [)" + std::string(data) + "]}}";
    return Foundation::JSONDecoder().decode<Endpointry::FeedItemsResultDTO>(Foundation::Data::fromString(json));
}

// Builds one item. The total activity count is fixed at 9 and does not depend on the activities
// passed in, which shows whether the mapper takes it from the payload.
std::string item(std::string_view id, std::string_view type, std::string_view activities, int labels = 0) {
    std::string labelList;
    // The comma goes before each label except the first, so three labels get two separators and no
    // trailing one, which JSON would not accept.
    for (int i = 0; i < labels; ++i) labelList += std::string(i ? "," : "") + R"({"text": "x"})";
    return R"({"id": ")" + std::string(id) + R"(", "type": ")" + std::string(type) + R"(", "occurred_at": 10,
        "total_activity_count": 9, "context": {"origin": "following", "score": 0.5, "labels": [)" + labelList +
           R"(]}, "activities": [)" + std::string(activities) + "]}";
}

// Two objects meant for the page's data list, not a complete JSON document. The recipe names its
// author by id 1, so it depends on Ann being supplied beside it.
constexpr std::string_view ann = R"({"type": "user", "id": 1, "name": "Ann", "href": "https://c.example/u/1",
    "kitova_id": "ann", "published_cooksnaps_count": 0, "published_recipes_count": 2},
    {"type": "recipe", "id": 20, "url": "https://c.example/r/20", "user": {"id": 1, "type": "user"}})";

// The first activity has an actor and subject that ann supplies, plus a via recipe 99 that it does
// not. The second uses an actor and a verb without a match, and the third has neither.
constexpr std::string_view activities = R"(
    {"id": "a1", "occurred_at": 5, "actor": {"id": 1, "type": "user"}, "verb": "published",
     "subject": {"id": 20, "type": "recipe"}, "via": {"id": 99, "type": "recipe"}},
    {"id": "a2", "occurred_at": 6, "actor": {"id": 2, "type": "user"}, "verb": "shared"},
    {"id": "a3", "occurred_at": 7})";

TEST(PagedFeedItemsMapper, MapsItemsActivitiesContextAndExtra) {
    auto page = PagedFeedItemsMapper::toEntity(decodePage(item("i1", "recipe", activities, 3), ann));
    ASSERT_EQ(page.values.size(), 1u);
    const auto& feedItem = page.values[0];
    EXPECT_EQ(feedItem.feedItemType, FeedItem::FeedItemType::recipe);
    EXPECT_EQ(feedItem.totalActivityCount, 9);
    ASSERT_EQ(feedItem.activities.size(), 3u);

    const auto& published = feedItem.activities[0];
    EXPECT_EQ(published.actor->name, "Ann");
    EXPECT_EQ(published.verb, FeedItem::Verb::published);
    ASSERT_TRUE(published.subject.has_value());
    // Takes two lookups: the subject's id 20 leads to the recipe, and that recipe's user id 1
    // leads to Ann.
    EXPECT_EQ(published.subject->as<Entityset::FeedRecipe>()->user.name, "Ann");
    // Recipe 99 is not in the page data, so the reference is dropped.
    EXPECT_EQ(published.via, std::nullopt);
    // An actor the page does not carry, a verb the app does not know: both kept.
    EXPECT_EQ(feedItem.activities[1].actor, Entityset::FeedUser::unresolvedUser(2));
    EXPECT_EQ(feedItem.activities[1].verb, std::nullopt);
    // Without an actor reference there is no id to build a placeholder from, so the actor stays
    // unset.
    EXPECT_EQ(feedItem.activities[2].actor, std::nullopt);

    const auto& context = feedItem.context;
    EXPECT_EQ(context.origin, "following");
    EXPECT_EQ(context.score, 0.5);
    // The three labels carry the text x, yet each becomes recommended, so the number of labels is
    // what survives the mapping.
    EXPECT_EQ(context.labels, std::vector<FeedItem::Context::Label>(3, FeedItem::Context::Label::recommended));
    EXPECT_EQ(context.nonPreviewedCookingCount, std::nullopt);
    EXPECT_EQ(context.participantsCount, std::nullopt);

    ASSERT_TRUE(page.extra.has_value());
    EXPECT_EQ(page.extra->before, std::nullopt);
    EXPECT_EQ(page.extra->after, "next-cursor");
    ASSERT_TRUE(page.extra->links.has_value());
    EXPECT_TRUE(page.extra->links->next.has_value());
    // The order 3, 1 is kept as sent.
    EXPECT_EQ(page.extra->bookmarkedRecipeIds, (std::vector<std::int64_t>{3, 1}));
    EXPECT_EQ(page.extra->followerUserIds, std::vector<std::int64_t>{7});
    // An absent list stays unset, while current_user_reactions, sent as an empty list, is expected
    // below as present and empty.
    EXPECT_EQ(page.extra->followeeUserIds, std::nullopt);
    EXPECT_EQ(page.extra->feedSeen, true);
    EXPECT_EQ(page.extra->currentUserReactions, std::vector<Entityset::Reaction>{});
    EXPECT_EQ(page.extra->reactionCounts->size(), 1u);
}

TEST(PagedFeedItemsMapper, AnUnknownItemTypeFailsThePageWhereverItIs) {
    // The bad item is tried both before and after a good one, so neither position may let a
    // partial page through.
    for (const auto& items : {item("bad", "teleport", "") + "," + item("ok", "tip", ""),
                              item("ok", "tip", "") + "," + item("bad", "teleport", "")}) {
        // Decoding happens outside the try block because the unknown type is accepted there and
        // refused later by the mapper.
        auto dto = decodePage(items, ann);
        try {
            PagedFeedItemsMapper::toEntity(dto);
            ADD_FAILURE() << "no throw";
        } catch (const DTOMapperError& error) {
            EXPECT_EQ(error.errorDescription(), "toEntity(from:data:) requires FeedItemDTO to contain valid feedItemType.");
        }
    }
}

TEST(PagedFeedItemsMapper, WithoutSideLoadedObjectsOnlyPlaceholdersRemain) {
    // The activities are the same as in the first test but no objects accompany them. The actor
    // keeps its id 1 in a placeholder, whereas the recipe subject disappears.
    auto page = PagedFeedItemsMapper::toEntity(decodePage(item("i1", "recipe", activities), ""));
    const auto& published = page.values[0].activities[0];
    EXPECT_EQ(published.actor, Entityset::FeedUser::unresolvedUser(1));
    EXPECT_EQ(published.subject, std::nullopt);

    // A page without items still delivers its extra part, including the cursor for the next
    // request.
    auto empty = PagedFeedItemsMapper::toEntity(decodePage("", ann));
    EXPECT_TRUE(empty.values.empty());
    EXPECT_EQ(empty.extra->after, "next-cursor");
}

} // namespace
