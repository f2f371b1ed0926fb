/*
 * Pins the guest feed from both ends: the request its endpoint builds and the values its JSON
 * answer decodes into. Literal JSON goes through Foundation::JSONDecoder, either directly or
 * behind AnyEndpoint, and the tests then read the typed page, its activities and its side-loaded
 * objects. Item types, verbs and object types outside the known sets have to survive as raw text
 * instead of failing the whole page. The last test covers the side-loaded value on its own:
 * copying, assigning, moving and comparing. The tests share no state.
 */
#include "Outside/Endpointry/AnyEndpoint.hpp"
#include "Outside/Endpointry/DTOs/FeedItemTypeDTO.hpp"
#include "Outside/Endpointry/Endpoints/GuestFeedItems.hpp"
#include "Outside/Entityset/FeedItem.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Endpointry::FeedActivityDTO;
using Endpointry::FeedItemTypeDTO;
using FeedItemType = Entityset::FeedItem::FeedItemType;

// The endpoint is built from pagination alone, so this checks the default item type list. That
// list holds one entry, the first of the model's types, and it shows up in the query as
// "inspiration".
TEST(GuestFeed, TheDefaultRequestAsksForTheFirstItemTypeWithTheAnonymousToken) {
    Endpointry::Endpoints::GuestFeedItems endpoint{Entityset::CursorPaginationParams{"", 10}};
    ASSERT_EQ(endpoint.feedItemTypes.size(), 1u);
    EXPECT_EQ(endpoint.feedItemTypes[0], FeedItemType::allCases()[0]);

    auto request = endpoint.request();
    EXPECT_EQ(request.method, Endpointry::HttpMethod::get);
    EXPECT_EQ(request.path, "/guest/feed_items");
    EXPECT_EQ(request.requirement, Endpointry::Requirement::anonymousAccessToken);
    // An empty cursor is still sent, as "after" with an empty value, and is not dropped. Vectors
    // compare in order, so moving a query item breaks the test even when the set of items stays
    // the same.
    const std::vector<Foundation::URLQueryItem> expected{
        {"after", ""}, {"limit", "10"}, {"feed_item_types[]", "inspiration"}};
    EXPECT_EQ(request.queryItems, expected);
}

TEST(GuestFeed, TheTransferItemTypesMirrorTheModelsTypes) {
    auto models = FeedItemType::allCases();
    auto transfers = FeedItemTypeDTO::knownCases();
    // The number is written out so that a type added to both lists still has to be acknowledged
    // here. The size checks are ASSERTs because the loop below uses one index for both lists.
    ASSERT_EQ(models.size(), 18u);
    ASSERT_EQ(transfers.size(), models.size());
    for (std::size_t i = 0; i < models.size(); ++i) {
        EXPECT_EQ(FeedItemTypeDTO::rawValue(transfers[i]), models[i].rawValue()) << i;
        // The way back: transfer case to raw text to model type has to land on the entry it
        // started from.
        EXPECT_EQ(FeedItemType::fromRawValue(FeedItemTypeDTO(transfers[i]).rawValue()), models[i]);
    }
    EXPECT_EQ(FeedActivityDTO::Verb::knownCases().size(), 9u);
}

TEST(GuestFeed, APageDecodesWithItsSideLoadedRecipesAndKeepsUnknownTexts) {
    // The sample mixes complete and partial entries. Activity a1 has a known verb, a2 an unknown
    // one and a3 none; the second item has an unknown type; the side-loaded data holds a recipe
    // with an image, one without, a user, a contest and an unknown object.
    auto page = Foundation::JSONDecoder().decode<Endpointry::FeedItemsResultDTO>(Foundation::Data::fromString(R"({
      "result": [
        {"id": "i1", "type": "inspiration_recipe", "occurred_at": 0, "total_activity_count": 3, "context": {"origin": "following", "score": 1.5, "labels": []}, "activities": [
          {"id": "a1", "occurred_at": 0, "verb": "recommended", "subject": {"id": 9, "type": "recipe"}, "actor": {"id": 2, "type": "user"}},
          {"id": "a2", "occurred_at": 0, "verb": "teleported"},
          {"id": "a3", "occurred_at": 0}
        ]},
        {"id": "i2", "type": "brand_new_kind", "occurred_at": 0, "total_activity_count": 3, "context": {"origin": "following", "score": 1.5, "labels": []}, "activities": []}
      ],
      "extra": {"after": "c2", "links": {}, "bookmarked_recipe_ids": [], "current_user_reactions": [],
                "reaction_counts": [], "data": [
        {"type": "recipe", "id": 9, "url": "https://example.com/recipes/9",
         "image": {"id": "img9", "url": "https://img.example.com/r/9"}},
        {"type": "recipe", "id": 10, "url": "https://example.com/recipes/10"},
        {"type": "user", "id": 2, "name": "Ann", "href": "https://example.com/users/2", "kitova_id": "ann",
         "published_cooksnaps_count": 1, "published_recipes_count": 4},
        {"type": "feeds/contest", "id": 3}, {"type": "brand_new_kind", "id": 4}
      ]}
    })"));
    ASSERT_EQ(page.result.size(), 2u);
    const auto& item = page.result[0];
    EXPECT_EQ(item.type, FeedItemTypeDTO::inspirationRecipe);
    // Index 17 is the last of the 18 known cases, so this fixes the position of the case as well
    // as its text.
    EXPECT_EQ(item.type.knownCase(), FeedItemTypeDTO::knownCases()[17]);
    ASSERT_EQ(item.activities.size(), 3u);
    EXPECT_EQ(item.activities[0].verb->knownCase(), FeedActivityDTO::Verb::knownCases()[5]);
    EXPECT_EQ(item.activities[0].subject, (Endpointry::FeedItemExtraDTO{9, "recipe"}));
    EXPECT_EQ(item.activities[1].verb->rawValue(), "teleported");
    // The verb has three outcomes: known (a1), present with its raw text but no known case (a2),
    // and an empty optional when the key is missing (a3).
    EXPECT_EQ(item.activities[1].verb->knownCase(), std::nullopt);
    EXPECT_FALSE(item.activities[2].verb.has_value());
    EXPECT_EQ(page.result[1].type.rawValue(), "brand_new_kind");

    const auto& data = page.extra.data;
    ASSERT_EQ(data.size(), 5u);
    const auto* recipe = data[0].as<Endpointry::FeedRecipeDTO>();
    // as() gives a null pointer when the object holds another case, so the test must stop here
    // before reading through it.
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->id, 9);
    EXPECT_EQ(recipe->url, Foundation::URL::fromString("https://example.com/recipes/9"));
    EXPECT_EQ(recipe->image->url, Foundation::URL::fromString("https://img.example.com/r/9"));
    // A missing image leaves an empty optional; the recipe itself still decodes.
    EXPECT_FALSE(data[1].as<Endpointry::FeedRecipeDTO>()->image.has_value());
    ASSERT_NE(data[2].as<Endpointry::FeedUserDTO>(), nullptr);
    EXPECT_EQ(data[2].as<Endpointry::FeedUserDTO>()->publishedRecipesCount, 4);
    EXPECT_TRUE(data[3].is<Endpointry::FeedContestDTO>());
    // The unknown object equals one built from its type text alone, so its id 4 plays no part in
    // the comparison.
    EXPECT_EQ(data[4], Endpointry::FeedItemPolymorphicDTO::other("brand_new_kind"));

    // Through the erased endpoint, as the client decodes it.
    const Endpointry::Endpoints::GuestFeedItems feed{Entityset::CursorPaginationParams{std::nullopt, 10}};
    Endpointry::AnyEndpoint endpoint(feed);
    auto decoded = endpoint.decodeResponse(Foundation::Data::fromString(R"({"result": [], "extra": {"after": "", "links": {}, "data": [],
        "bookmarked_recipe_ids": [], "current_user_reactions": [], "reaction_counts": []}})"));
    // any_cast throws unless the erased endpoint returned exactly this type. An answer with empty
    // lists and an empty "after" equals a default-constructed result.
    EXPECT_EQ(std::any_cast<Endpointry::FeedItemsResultDTO>(decoded), Endpointry::FeedItemsResultDTO{});
}

TEST(GuestFeed, SideLoadedObjectsCopyAndCompareByValue) {
    using Endpointry::FeedItemPolymorphicDTO;
    using Endpointry::FeedRecipeDTO;
    const auto objects = Foundation::JSONDecoder().decode<std::vector<FeedItemPolymorphicDTO>>(Foundation::Data::fromString(R"([
        {"type": "recipe", "id": 9, "url": "https://example.com/recipes/9", "title": "Soup"},
        {"type": "recipe", "id": 9, "url": "https://example.com/recipes/9", "title": "Stew"},
        {"type": "user", "id": 2, "name": "Ann", "href": "https://example.com/users/2", "kitova_id": "ann",
         "published_cooksnaps_count": 1, "published_recipes_count": 4},
        {"type": "feeds/contest", "id": 3}
    ])"));
    ASSERT_EQ(objects.size(), 4u);
    const FeedItemPolymorphicDTO& soup = objects[0];
    const FeedItemPolymorphicDTO& stew = objects[1];

    auto copy = soup;
    EXPECT_EQ(copy, soup);
    // The pointers differ although the values are equal: the copy has its own recipe, and equality
    // looks at content rather than address.
    EXPECT_NE(copy.as<FeedRecipeDTO>(), soup.as<FeedRecipeDTO>());
    // The two recipes differ in nothing but the title, so comparing ids alone would not pass.
    EXPECT_NE(stew, soup);
    EXPECT_NE(objects[2], soup);
    EXPECT_EQ(objects[3], FeedItemPolymorphicDTO(objects[3]));

    copy = stew;
    EXPECT_EQ(copy.as<FeedRecipeDTO>()->title, "Stew");
    EXPECT_EQ(soup.as<FeedRecipeDTO>()->title, "Soup");
    // This assignment also changes the held case, from recipe to user, so the old recipe must no
    // longer be readable.
    copy = objects[2];
    EXPECT_EQ(copy.as<FeedRecipeDTO>(), nullptr);
    EXPECT_EQ(copy.as<Endpointry::FeedUserDTO>()->name, "Ann");

    // A moved-from object keeps its case but holds nothing to read.
    auto moved = std::move(copy);
    EXPECT_EQ(moved.as<Endpointry::FeedUserDTO>()->name, "Ann");
    EXPECT_EQ(copy.as<Endpointry::FeedUserDTO>(), nullptr);  // NOLINT(bugprone-use-after-move)
}

} // namespace
