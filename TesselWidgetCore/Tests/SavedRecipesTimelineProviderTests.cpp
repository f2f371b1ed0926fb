/*
 * Follows the provider through its three ways of giving an entry. Placeholders and preview
 * snapshots are built at once from bundled pictures, without touching the store or the network.
 * Other requests look for a signed-in user with saved recipes that have pictures, and fetch at
 * most four; failing that, they ask the guest feed. Such entries arrive on the main queue, so the
 * tests answer the recorded request or fetches and then let that queue run. Timelines wrap the
 * same entry and add a reload policy, which depends on whether it shows saved recipes or the feed.
 */
#include "TesselWidgetCore/SavedRecipes/SavedRecipesTimelineProvider.hpp"

#include "Outside/Endpointry/Endpoints/GuestFeedItems.hpp"
#include "Outside/Endpointry/NetworkError.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "TesselWidgetCore/SavedRecipes/RecipeImage.hpp"
#include "TesselWidgetCore/Tests/TestContext.hpp"
#include "TesselWidgetCore/Tests/WidgetTestSupport.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace WidgetTestSupport;
using TesselWidgetCore::SavedRecipesTimelineProvider;

namespace {

// A fixed time, 1000 seconds after the reference date of 2001, which no reading of the device
// clock can be mistaken for.
constexpr Foundation::Date entryDate = Foundation::Date::fromTimeIntervalSinceReferenceDate(1000);

Endpointry::NetworkError offline() { return Endpointry::NetworkError::apiError("offline"); }

class SavedRecipesTimelineProviderTest : public ::testing::Test {
protected:
    void TearDown() override { Dispatch::MainQueue::drain(); }

    // Until this is called the context has no store and the provider goes to the feed. The
    // returned store is the one the context holds, so changes made through it reach the provider.
    std::shared_ptr<FakeWidgetStore> makeStore() {
        context->widgetStore = std::make_shared<FakeWidgetStore>();
        return context->widgetStore;
    }
    // Fails the feed request once it is sent.
    std::function<void()> failFeed() {
        return [this] {
            // The request is looked up when the callback runs, not when it is made. If none was
            // sent the callback does nothing, and the missing entry is reported by the test's own
            // check.
            if (auto request = context->api->last()) request->fail(offline());
        };
    }

    const std::shared_ptr<TestContext> context = std::make_shared<TestContext>();
    const SavedRecipesTimelineProvider provider{"us", context, [] { return entryDate; }};
};

TEST_F(SavedRecipesTimelineProviderTest, PlaceholderShowsThePreviewPicturesWithoutReadingAnything) {
    int dates = 0;
    // This clock moves on by one second with each reading, so the dates show both how often and
    // when it was read.
    const SavedRecipesTimelineProvider counting("us", context, [&] {
        return Foundation::Date::fromTimeIntervalSinceReferenceDate(++dates);
    });
    // A store is there to be read, so the zero store reads below mean that the provider left it
    // alone.
    makeStore();

    const auto small = counting.placeholder({WidgetKit::WidgetFamily::systemSmall, false});
    EXPECT_EQ(small.title(), Entry::Title::savedRecipes);
    EXPECT_EQ(small.icon(), std::nullopt);
    EXPECT_EQ(small.caption(), Entry::Caption::numberOfBookmarks(1000));
    EXPECT_EQ(small.url(), std::nullopt);
    EXPECT_EQ(small.additionalIconUrl(), std::nullopt);
    EXPECT_EQ(ids(small), (std::vector<std::int64_t>{0, 1, 2, 3}));
    for (const auto& recipe : small.recipes()) {
        EXPECT_NE(recipe.image(), nullptr);
        EXPECT_EQ(recipe.url(), std::nullopt);
    }

    for (auto family : {WidgetKit::WidgetFamily::systemMedium, WidgetKit::WidgetFamily::systemLarge,
                        WidgetKit::WidgetFamily::systemExtraLarge}) {
        EXPECT_EQ(counting.placeholder({family, true}).title(), Entry::Title::recentlySavedRecipes);
    }
    // Each entry takes the date of the moment it is built.
    EXPECT_EQ(small.date(), Foundation::Date::fromTimeIntervalSinceReferenceDate(1));
    // One reading for the small entry and one for each of the three larger families.
    EXPECT_EQ(dates, 4);
    EXPECT_EQ(context->storeReads, 0);
    EXPECT_EQ(context->api->sentCount(), 0u);
}

TEST_F(SavedRecipesTimelineProviderTest, PreviewSnapshotComesAtOnceOnTheCallingThread) {
    // Gives the provider real saved recipes to find, so that showing the preview pictures instead
    // is clearly a choice.
    signIn(*makeStore(), 3, {bookmark(1)});
    for (auto family : {WidgetKit::WidgetFamily::systemSmall, WidgetKit::WidgetFamily::systemMedium}) {
        std::optional<Entry> entry;
        std::thread::id thread;
        // No queue is run between this call and the checks, so the entry has to be delivered
        // before getSnapshot returns.
        provider.getSnapshot({family, true}, [&](Entry value) {
            thread = std::this_thread::get_id();
            entry = std::move(value);
        });
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(thread, std::this_thread::get_id());
        EXPECT_EQ(entry->icon(), Entry::Icon::bookmark);
        EXPECT_EQ(entry->caption(), Entry::Caption::numberOfBookmarks(15));
        EXPECT_EQ(entry->title(), family == WidgetKit::WidgetFamily::systemSmall ? Entry::Title::savedRecipes
                                                                                 : Entry::Title::recentlySavedRecipes);
        EXPECT_EQ(ids(*entry), (std::vector<std::int64_t>{0, 1, 2, 3}));
        EXPECT_EQ(entry->url(), std::nullopt);
    }
    EXPECT_EQ(context->storeReads, 0);
    EXPECT_EQ(context->api->sentCount(), 0u);
    EXPECT_EQ(context->images->count(), 0u);
}

// Which stores lead to the home entry (one feed request, no picture of a saved recipe).
struct HomeCase {
    const char* name;
    std::function<void(TestContext&)> arrange;
    // Whether the decision gets as far as the saved recipes, or is already made by the missing
    // store or user.
    bool readsSavedRecipes;
};

class HomeDecisionTest : public SavedRecipesTimelineProviderTest, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(HomeDecisionTest, FallsBackToTheFeed) {
    GetParam().arrange(*context);
    // The feed fails in each case, which keeps the entry free of recipes and pictures and leaves
    // only the choice of the home entry to be tested.
    const auto entry = snapshot(provider, failFeed());

    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->icon(), Entry::Icon::home);
    EXPECT_EQ(entry->title(), Entry::Title::home);
    EXPECT_EQ(entry->caption(), Entry::Caption::home());
    EXPECT_EQ(entry->url(), url("com.mealmoot.ios:///us/suggested_feed_items?source=widget"));
    EXPECT_EQ(entry->additionalIconUrl(), std::nullopt);
    EXPECT_TRUE(entry->recipes().empty());
    EXPECT_EQ(context->api->sentEndpoints<Endpointry::Endpoints::GuestFeedItems>().size(), 1u);
    EXPECT_EQ(context->images->count(), 0u);
    // The case without a store has no reads to look at.
    if (context->widgetStore) {
        // Compares whether there was a read with what is expected, not how many there were.
        EXPECT_EQ(context->widgetStore->savedRecipes->reads > 0, GetParam().readsSavedRecipes);
    }
}

// The cases follow the order of the decision: store, user, reading the saved recipes, and finally
// whether something among them can be shown. Each one gets past the steps before its own.
INSTANTIATE_TEST_SUITE_P(
    Stores, HomeDecisionTest,
    ::testing::Values(
        HomeCase{"NoStore", [](TestContext&) {}, false},
        HomeCase{"NoCurrentUser",
                 [](TestContext& context) {
                     context.widgetStore = std::make_shared<FakeWidgetStore>();
                     // There are recipes but no user, so the recipes alone must not be enough, nor
                     // even be read.
                     context.widgetStore->savedRecipes->bookmarks = {bookmark(1), bookmark(2)};
                 },
                 false},
        HomeCase{"CurrentUserIsAnError",
                 [](TestContext& context) {
                     context.widgetStore = std::make_shared<FakeWidgetStore>();
                     signIn(*context.widgetStore, 2, {bookmark(1)});
                     // Replaces the user set by signIn with a failed record followed by a good
                     // one. The signed-in user is the first, so the provider must not move on to
                     // the second.
                     context.widgetStore->users->setElements(
                         {Storehold::Testing::FakePrivateUserDataStore::Element::failure(
                              Base::makeAnyError(Endpointry::NetworkError::apiError("bad record"))),
                          Storehold::Testing::FakePrivateUserDataStore::Element::success(user(2))});
                 },
                 false},
        HomeCase{"SavedRecipesCannotBeRead",
                 [](TestContext& context) {
                     context.widgetStore = std::make_shared<FakeWidgetStore>();
                     signIn(*context.widgetStore, 2, {bookmark(1)});
                     context.widgetStore->savedRecipes->fails = true;
                 },
                 true},
        HomeCase{"NoSavedRecipes",
                 [](TestContext& context) {
                     context.widgetStore = std::make_shared<FakeWidgetStore>();
                     signIn(*context.widgetStore, 0, {});
                 },
                 true},
        HomeCase{"NoSavedRecipeHasAnImageUrl",
                 [](TestContext& context) {
                     context.widgetStore = std::make_shared<FakeWidgetStore>();
                     // The user's count of three does not help: when no bookmark has a picture
                     // address, the entry would be empty and the feed is shown instead.
                     signIn(*context.widgetStore, 3,
                            {bookmark(1, false), bookmark(2, true, false), Entityset::Bookmark{.id = 3}});
                 },
                 true}),
    [](const ::testing::TestParamInfo<HomeCase>& testInfo) { return std::string(testInfo.param.name); });

// A store that cannot be read is a fault worth a line in the log; a store that simply has nothing
// to show is not.
TEST_P(HomeDecisionTest, LogsOnlyWhatCouldNotBeRead) {
    // Cases that are not listed here must leave the log empty.
    const std::map<std::string, std::string> reasons = {
        {"CurrentUserIsAnError", "NetworkError.apiError"},
        {"SavedRecipesCannotBeRead", "the saved recipes cannot be read"},
    };
    // Created before the snapshot, since it has to be in place when the provider writes its
    // message.
    Foundation::Testing::RecordingLogSink logs;
    GetParam().arrange(*context);
    ASSERT_TRUE(snapshot(provider, failFeed()).has_value());

    const auto lines = logs.records("com.mealmoot.ios", "widget");
    const auto reason = reasons.find(GetParam().name);
    if (reason == reasons.end()) {
        EXPECT_TRUE(lines.empty());
        return;
    }
    // One line for one failure, so the same fault is not reported again at a later step.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, Foundation::OSLogType::error);
    EXPECT_THAT(lines[0].message, ::testing::HasSubstr("showing the feed"));
    EXPECT_THAT(lines[0].message, ::testing::HasSubstr(reason->second));
}

TEST_F(SavedRecipesTimelineProviderTest, SavedRecipesEntryKeepsTheFirstFourWithImagesAndTheUsersCount) {
    // Bookmarks 12 and 14 have no picture address and are passed over before the limit of four
    // applies, which gives 11, 13, 15 and 16; 17 and 18 come too late. The caption's 37 is the
    // user's own count, independent of the eight bookmarks listed here.
    signIn(*makeStore(), 37,
           {bookmark(11), bookmark(12, false), bookmark(13), bookmark(14, true, false), bookmark(15), bookmark(16),
            bookmark(17), bookmark(18)});
    answerEveryFetch(*context->images);

    const auto entry = snapshot(provider);

    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->icon(), Entry::Icon::bookmark);
    EXPECT_EQ(entry->title(), Entry::Title::recentlySavedRecipes);
    EXPECT_EQ(entry->caption(), Entry::Caption::numberOfBookmarks(37));
    EXPECT_EQ(entry->url(), url("com.mealmoot.ios:///us/me/bookmarks?source=widget"));
    EXPECT_EQ(entry->additionalIconUrl(), url("com.mealmoot.ios:///us/suggested_feed_items?source=widget"));
    EXPECT_EQ(entry->date(), entryDate);
    EXPECT_EQ(ids(*entry), (std::vector<std::int64_t>{11, 13, 15, 16}));
    EXPECT_EQ(entry->recipes()[1].url(), url(recipeLink(13) + "?source=widget"));
    EXPECT_EQ(context->api->sentCount(), 0u);

    // Each picture is the recipe's fixed rendition, asked for without a context.
    const auto fetches = context->images->fetches();
    // The choice is made before loading, so 17 and 18 are not even requested.
    ASSERT_EQ(fetches.size(), 4u);
    const TesselWidgetCore::RecipeImage expected(url(imagePrefix(13)));
    EXPECT_EQ(fetches[1].imageURL, expected.imageURL(std::nullopt));
    EXPECT_EQ(fetches[1].imageIdentifier, expected.imageIdentifier());
    EXPECT_EQ(fetches[1].context, std::nullopt);
    // The provider drops the fetch handles; that cancels nothing.
    for (const auto& fetch : fetches) EXPECT_FALSE(fetch.wasCancelled);
}

// Pictures answered in a given order, some failing: the entry keeps the input order and drops
// the failures, and still comes when every picture fails.
struct ImageOrderCase {
    const char* name;
    // Positions of the fetches, counted from zero: position 2 is the picture of recipe 3.
    std::vector<std::size_t> answerOrder;
    // Positions as in answerOrder; a position listed here is answered with an error at its turn.
    std::set<std::size_t> failures;
    bool fromOtherThreads;
    std::vector<std::int64_t> expected;
};

class ImageOrderTest : public SavedRecipesTimelineProviderTest, public ::testing::WithParamInterface<ImageOrderCase> {};

TEST_P(ImageOrderTest, KeepsTheInputOrder) {
    signIn(*makeStore(), 9, {bookmark(1), bookmark(2), bookmark(3), bookmark(4)});
    const auto& param = GetParam();
    std::vector<UIKit::UIImageRef> pictures;
    for (int i = 0; i < 4; ++i) pictures.push_back(UIKit::UIImage::make());

    const auto entry = snapshot(provider, [&] {
        // All four fetches must be under way before the first is answered; if they ran one after
        // another, there would be no order of answers to vary.
        ASSERT_EQ(context->images->count(), 4u);
        for (const auto index : param.answerOrder) {
            auto answer = [&, index] {
                if (param.failures.contains(index)) {
                    context->images->fail(index, Picturebox::ImageControllerError::badStatus(404));
                } else {
                    context->images->succeed(index, pictures[index]);
                }
            };
            if (param.fromOtherThreads) {
                // Each thread is joined before the next one starts, so the answers come from other
                // threads but still in the given order, and the references held by the callback
                // stay valid.
                std::thread(answer).join();
            } else {
                answer();
            }
        }
    });

    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(ids(*entry), param.expected);
    for (const auto& recipe : entry->recipes()) {
        // Recipes are numbered from one and pictures from zero, so recipe 3 must carry
        // pictures[2]. This catches pictures placed in the order of arrival.
        EXPECT_EQ(recipe.image(), pictures[static_cast<std::size_t>(recipe.id() - 1)]);
    }
    // Failed pictures change neither the count nor the links. Even when all four fail, the entry
    // remains one of saved recipes and does not turn into the home entry.
    EXPECT_EQ(entry->caption(), Entry::Caption::numberOfBookmarks(9));
    EXPECT_TRUE(entry->url().has_value());
    EXPECT_TRUE(entry->additionalIconUrl().has_value());
}

// In SecondFails the answers come in the order 3, 1, 2, 0 and position 1 fails, so recipe 2 drops
// out and the rest close up as 1, 3, 4.
INSTANTIATE_TEST_SUITE_P(
    Answers, ImageOrderTest,
    ::testing::Values(ImageOrderCase{"OutOfOrder", {2, 0, 1, 3}, {}, false, {1, 2, 3, 4}},
                      ImageOrderCase{"SecondFails", {3, 1, 2, 0}, {1}, true, {1, 3, 4}},
                      ImageOrderCase{"AllFail", {0, 1, 2, 3}, {0, 1, 2, 3}, false, {}}),
    [](const ::testing::TestParamInfo<ImageOrderCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SavedRecipesTimelineProviderTest, EntriesOtherThanPreviewsCompleteOnTheMainQueue) {
    signIn(*makeStore(), 1, {bookmark(1)});
    std::optional<bool> onMain;
    // Both the request and the picture's answer happen off the main thread, so the provider itself
    // must have moved the completion to the main queue.
    std::thread([&] {
        provider.entryForSnapshot(false, [&](Entry) { onMain = Dispatch::isMainThread(); });
        // Answered right after the call, which requires the fetch to have been started by the time
        // entryForSnapshot returns.
        context->images->succeed(0, UIKit::UIImage::make());
    }).join();
    Dispatch::MainQueue::runUntil([&] { return onMain.has_value(); }, 5);
    EXPECT_EQ(onMain, true);
}

TEST_F(SavedRecipesTimelineProviderTest, TimelineReloadsTheHomeEntryAfterTenMinutesOfDeviceTime) {
    std::optional<WidgetKit::Timeline<Entry>> timeline;
    // A preview context still gives a real entry: the feed is asked for.
    const auto before = Foundation::Date::now();
    provider.getTimeline({WidgetKit::WidgetFamily::systemMedium, true},
                         [&](WidgetKit::Timeline<Entry> value) { timeline = std::move(value); });
    // Makes the callback and runs it at once: the feed request has already been sent when
    // getTimeline returns.
    failFeed()();
    Dispatch::MainQueue::runUntil([&] { return timeline.has_value(); }, 5);
    // The provider reads the device clock somewhere between the two readings, so its reload date
    // must lie between them once 600 seconds are added to each. Counted from the entry's date it
    // would be 1600 seconds after the reference date, far too early.
    const auto after = Foundation::Date::now();

    ASSERT_TRUE(timeline.has_value());
    ASSERT_EQ(timeline->entries.size(), 1u);
    EXPECT_EQ(timeline->entries[0].icon(), Entry::Icon::home);
    EXPECT_EQ(context->api->sentCount(), 1u);
    // Null for a policy of another kind, hence the check before the date is used.
    const auto* reload = timeline->policy.as<WidgetKit::TimelineReloadPolicy::After>();
    ASSERT_NE(reload, nullptr);
    // From the device clock, not from the entry's (far older) date.
    EXPECT_GE(reload->date, before.addingTimeInterval(600));
    EXPECT_LE(reload->date, after.addingTimeInterval(600));
}

TEST_F(SavedRecipesTimelineProviderTest, TimelineOfSavedRecipesNeverReloads) {
    signIn(*makeStore(), 1, {bookmark(1)});
    // With the picture answered automatically, the only thing left to wait for is the completion
    // on the main queue.
    answerEveryFetch(*context->images);
    std::optional<WidgetKit::Timeline<Entry>> timeline;
    provider.getTimeline({WidgetKit::WidgetFamily::systemSmall, false},
                         [&](WidgetKit::Timeline<Entry> value) { timeline = std::move(value); });
    Dispatch::MainQueue::runUntil([&] { return timeline.has_value(); }, 5);

    ASSERT_TRUE(timeline.has_value());
    ASSERT_EQ(timeline->entries.size(), 1u);
    EXPECT_EQ(timeline->entries[0].icon(), Entry::Icon::bookmark);
    EXPECT_EQ(timeline->entries[0].title(), Entry::Title::savedRecipes);
    // The home entry is tried again after ten minutes, but saved recipes stay until something else
    // asks for a new timeline.
    EXPECT_EQ(timeline->policy, WidgetKit::TimelineReloadPolicy::never());
}

TEST_F(SavedRecipesTimelineProviderTest, EachProviderHasItsOwnQueueAndCopiesShareIt) {
    const SavedRecipesTimelineProvider other("us", context, [] { return entryDate; });
    // Copying the provider must not create a second queue: work started through either copy goes
    // through the same one.
    const SavedRecipesTimelineProvider copy = provider;
    EXPECT_NE(provider.queue(), other.queue());
    EXPECT_EQ(provider.queue(), copy.queue());
    EXPECT_EQ(provider.queue().label(), "com.kitova.tessel-widget-core.SavedRecipesTinelineProvider");
    // The label is the same for both although the queues differ, so the inequality above compares
    // the queues themselves and a label cannot tell which provider a queue belongs to.
    EXPECT_EQ(other.queue().label(), provider.queue().label());
}

} // namespace
