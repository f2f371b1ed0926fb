/*
 * Checks the entry built from the guest feed, which is what the provider gives here because the
 * context is never given a widget store. A test describes a page in the compact form, page() turns
 * it into the response, and snapshot() starts the provider and runs a callback that answers the
 * request. The recipes picked from the page then have their pictures fetched, answered either
 * automatically or by hand through the fetch index. Only when those answers are in does the entry
 * arrive, on the main queue.
 */
#include "Outside/Endpointry/DTOs/FeedItemsResultDTO.hpp"
#include "Outside/Endpointry/Endpoints/GuestFeedItems.hpp"
#include "Outside/Endpointry/NetworkError.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "TesselWidgetCore/Tests/SavedRecipesTimelineProviderInspector.hpp"
#include "TesselWidgetCore/Tests/TestContext.hpp"
#include "TesselWidgetCore/Tests/WidgetTestSupport.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace WidgetTestSupport;
using Endpointry::FeedActivityDTO;
using Endpointry::FeedItemTypeDTO;

namespace {

// A compact description of a feed page: items of a type with (verb, subject id) activities,
// and the side-loaded objects.
struct Activity {
    // Left empty, the activity is sent without a verb, which must not count as a recommendation.
    std::optional<std::string> verb;
    std::optional<std::int64_t> subject;
};
struct Item {
    std::string type;
    std::vector<Activity> activities;
};

const std::string kept = "inspiration_recipe";
const std::string recommended = "recommended";

// With withImage false the recipe is complete but for its picture, so a walk that skips it can
// only be doing so for that reason.
Endpointry::FeedItemPolymorphicDTO sideLoadedRecipe(std::int64_t id, bool withImage = true) {
    std::optional<Endpointry::ImageDTO> image;
    if (withImage) image = Endpointry::ImageDTO{.id = std::nullopt, .url = url(imagePrefix(id))};
    return Endpointry::FeedItemPolymorphicDTO::recipe(
        Endpointry::FeedRecipeDTO{.id = id, .url = url(recipeLink(id)), .image = image});
}

// An object with a valid identifier that is no recipe: an activity may name it, yet nothing can be
// shown for it.
Endpointry::FeedItemPolymorphicDTO sideLoadedUser(std::int64_t id) {
    return Endpointry::FeedItemPolymorphicDTO::user(
        Endpointry::FeedUserDTO{.id = id, .href = url("https://cook.example/users/" + std::to_string(id))});
}

// Builds the response in the given order, since the order of items and activities decides the
// order of recipes in the entry.
Endpointry::FeedItemsResultDTO page(const std::vector<Item>& items, std::vector<Endpointry::FeedItemPolymorphicDTO> data) {
    Endpointry::FeedItemsResultDTO result;
    for (const auto& item : items) {
        Endpointry::FeedItemDTO dto{.type = FeedItemTypeDTO(item.type)};
        for (const auto& activity : item.activities) {
            FeedActivityDTO activityDTO;
            if (activity.verb) activityDTO.verb = FeedActivityDTO::Verb(*activity.verb);
            // The subject is labelled a recipe even when its identifier belongs to a user or to
            // nothing in the data, so such cases are decided by the side-loaded object and not by
            // this label.
            if (activity.subject) activityDTO.subject = Endpointry::FeedItemExtraDTO{*activity.subject, "recipe"};
            dto.activities.push_back(std::move(activityDTO));
        }
        result.result.push_back(std::move(dto));
    }
    result.extra.data = std::move(data);
    return result;
}

class HomeEntryTest : public ::testing::Test {
protected:
    // Runs before the context and provider are destroyed, so work left on the main queue does not
    // carry over into the next test.
    void TearDown() override { Dispatch::MainQueue::drain(); }

    std::optional<Entry> homeEntry(const Endpointry::FeedItemsResultDTO& response) {
        // The request is looked up inside the callback because it exists only once the snapshot
        // has started the provider.
        return snapshot(provider, [&] { context->api->last()->succeed(response); });
    }

    // Declared before the provider, whose initializer takes it: members are initialized in the
    // order of declaration.
    const std::shared_ptr<TestContext> context = std::make_shared<TestContext>();
    const TesselWidgetCore::SavedRecipesTimelineProvider provider{
        "in-hi", context, [] { return Foundation::Date::fromTimeIntervalSinceReferenceDate(5); }};
};

TEST_F(HomeEntryTest, AsksForTheFirstTenGuestInspirationItemsOnTheMainQueue) {
    // The answer does not matter here; failing the request merely lets the snapshot finish so that
    // the request can be examined.
    snapshot(provider, [&] { context->api->last()->fail(Endpointry::NetworkError::apiError("down")); });

    const auto sent = context->api->sent();
    ASSERT_EQ(sent.size(), 1u);
    const auto* endpoint = sent[0]->endpointAs<Endpointry::Endpoints::GuestFeedItems>();
    ASSERT_NE(endpoint, nullptr);
    EXPECT_EQ(endpoint->paginationParameters.after, std::optional<std::string>(""));
    EXPECT_EQ(endpoint->paginationParameters.limit, 10);
    ASSERT_EQ(endpoint->feedItemTypes.size(), 1u);
    EXPECT_EQ(endpoint->feedItemTypes[0], Entityset::FeedItem::FeedItemType::inspiration);
    EXPECT_EQ(sent[0]->callbackQueue(), Dispatch::DispatchQueue::main());
    // The dropped request handle cancelled nothing.
    EXPECT_FALSE(sent[0]->isCancelled());
}

// The walk over a page: which recipes end up in the entry, in order.
struct WalkCase {
    const char* name;
    std::vector<Item> items;
    std::vector<Endpointry::FeedItemPolymorphicDTO> data;
    // Identifiers in the order in which the entry must show them, not in the order of the
    // side-loaded data.
    std::vector<std::int64_t> expected;
};

class FeedWalkTest : public HomeEntryTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(FeedWalkTest, PicksRecommendedInspirationRecipes) {
    // Set up before the snapshot, because the fetches start while it is running and the entry
    // waits for their answers.
    answerEveryFetch(*context->images);
    const auto entry = homeEntry(page(GetParam().items, GetParam().data));

    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->icon(), Entry::Icon::home);
    EXPECT_EQ(ids(*entry), GetParam().expected);
    // One fetch for each recipe shown: those skipped, or left over after the fourth, must not cost
    // a download.
    EXPECT_EQ(context->images->count(), GetParam().expected.size());
    for (const auto& recipe : entry->recipes()) {
        // The link tells apart two recipes with one identifier, so
        // DuplicateIdentifiersKeepTheFirstRecipe fails here if the second one, with its other
        // address, wins.
        EXPECT_EQ(recipe.url(), url(recipeLink(recipe.id()) + "?source=widget"));
    }
}

// Each case adds one rule of the walk. InFeedOrder lists the data as 1, 2, 3 but the activities as
// 2, 1 and then 3, and expects 2, 1, 3. StopsAtTheFourthRecipe takes three recipes from the first
// item and one from the second, leaving 5 and 6, so the limit holds across items and not within
// one.
INSTANTIATE_TEST_SUITE_P(
    Pages, FeedWalkTest,
    ::testing::Values(
        WalkCase{"InFeedOrder",
                 {{kept, {{recommended, 2}, {recommended, 1}}}, {kept, {{recommended, 3}}}},
                 {sideLoadedRecipe(1), sideLoadedRecipe(2), sideLoadedRecipe(3)},
                 {2, 1, 3}},
        WalkCase{"OtherItemTypesAreIgnored",
                 {{"recipe", {{recommended, 1}}}, {"inspiration", {{recommended, 2}}}, {"something_new", {{recommended, 3}}},
                  {kept, {{recommended, 4}}}},
                 {sideLoadedRecipe(1), sideLoadedRecipe(2), sideLoadedRecipe(3), sideLoadedRecipe(4)},
                 {4}},
        WalkCase{"OnlyTheRecommendedVerb",
                 {{kept, {{std::nullopt, 1}, {"published", 2}, {"bookmarked", 3}, {"recommended_later", 4}, {recommended, 5}}}},
                 {sideLoadedRecipe(1), sideLoadedRecipe(2), sideLoadedRecipe(3), sideLoadedRecipe(4), sideLoadedRecipe(5)},
                 {5}},
        WalkCase{"SubjectsThatAreNotSideLoadedRecipesAreSkipped",
                 {{kept, {{recommended, 9}, {recommended, std::nullopt}, {recommended, 99}, {recommended, 1}}}},
                 {sideLoadedUser(9), sideLoadedRecipe(1)},
                 {1}},
        WalkCase{"RecipesWithoutAnImageAreNeverShown",
                 {{kept, {{recommended, 1}, {recommended, 2}}}},
                 {sideLoadedRecipe(1, false), sideLoadedRecipe(2)},
                 {2}},
        WalkCase{"StopsAtTheFourthRecipe",
                 {{kept, {{recommended, 1}, {recommended, 2}, {recommended, 3}}}, {kept, {{recommended, 4}, {recommended, 5}}},
                  {kept, {{recommended, 6}}}},
                 {sideLoadedRecipe(1), sideLoadedRecipe(2), sideLoadedRecipe(3), sideLoadedRecipe(4),
                  sideLoadedRecipe(5), sideLoadedRecipe(6)},
                 {1, 2, 3, 4}},
        WalkCase{"DuplicateIdentifiersKeepTheFirstRecipe",
                 {{kept, {{recommended, 1}}}},
                 {sideLoadedRecipe(1), Endpointry::FeedItemPolymorphicDTO::recipe(Endpointry::FeedRecipeDTO{
                                           .id = 1,
                                           .url = url("https://cook.example/elsewhere"),
                                           .image = Endpointry::ImageDTO{.id = std::nullopt, .url = url(imagePrefix(1))}})},
                 {1}},
        WalkCase{"NothingToShow", {{kept, {}}}, {}, {}}),
    [](const ::testing::TestParamInfo<WalkCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(HomeEntryTest, ARecipeReferredToTwiceIsShownTwiceWithTheFirstPictureThatArrived) {
    const auto response = page({{kept, {{recommended, 1}, {recommended, 2}, {recommended, 1}}}},
                               {sideLoadedRecipe(1), sideLoadedRecipe(2)});
    // Two distinct objects, since pictures are compared by identity below.
    const auto first = UIKit::UIImage::make();
    const auto second = UIKit::UIImage::make();
    const auto entry = snapshot(provider, [&] {
        context->api->last()->succeed(response);
        // The feed answer is handled later, so the fetches are awaited before they are answered by
        // index. Three are expected for two recipes, as the repeated one is fetched for each
        // place.
        Dispatch::MainQueue::runUntil([&] { return context->images->count() == 3; }, 5);
        // Fetch 2 belongs to the second showing of recipe 1 and is answered first; fetch 0, for
        // its first showing, comes last with another picture. Both places must still show the one
        // from fetch 2.
        context->images->succeed(2, first);
        context->images->succeed(1, UIKit::UIImage::make());
        context->images->succeed(0, second);
    });

    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(ids(*entry), (std::vector<std::int64_t>{1, 2, 1}));
    EXPECT_EQ(entry->recipes()[0].image(), first);
    EXPECT_EQ(entry->recipes()[2].image(), first);
    EXPECT_EQ(context->images->fetch(0).imageURL, context->images->fetch(2).imageURL);
}

TEST_F(HomeEntryTest, AFailedRequestGivesTheHomeEntryWithoutRecipes) {
    // A feed that cannot be had is no reason to withhold the entry: it still comes, with its icon
    // and link but no recipes.
    const auto entry = snapshot(provider, [&] { context->api->last()->fail(Endpointry::NetworkError::apiError("down")); });

    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->icon(), Entry::Icon::home);
    EXPECT_EQ(entry->url(), url("com.mealmoot.ios:///in-hi/suggested_feed_items?source=widget"));
    EXPECT_TRUE(entry->recipes().empty());
    EXPECT_EQ(context->images->count(), 0u);
}

TEST_F(HomeEntryTest, NoPicturesToLoadStillCompletesLaterOnTheMainQueue) {
    std::optional<std::vector<Entry::Recipe>> loaded;
    bool onMain = false;
    TesselWidgetCore::SavedRecipesTimelineProviderInspector::loadNoImages(provider, [&](std::vector<Entry::Recipe> recipes) {
        onMain = Dispatch::isMainThread();
        loaded = std::move(recipes);
    });
    // Checked before the main queue is run: a completion called directly from the loading call
    // would already have set the value.
    EXPECT_FALSE(loaded.has_value());
    Dispatch::MainQueue::runUntil([&] { return loaded.has_value(); }, 5);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->empty());
    EXPECT_TRUE(onMain);
}

} // namespace
