/*
 * Pins the exact text of the links a widget opens and of its kind identifier. The link tests
 * compare whole strings, so a change in scheme, path, query order or fragment position shows up.
 * They cover building a link from a region, refusing a region that cannot form a URL, and adding
 * the source item to an existing URL.
 */
#include "TesselWidgetCore/SavedRecipes/WidgetUrl.hpp"

#include "Frameworks/Core/Main/Configurations/BuildType.hpp"
#include "TesselWidgetCore/SavedRecipes/WidgetKind.hpp"
#include "TesselWidgetCore/Tests/WidgetTestSupport.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using WidgetTestSupport::url;

namespace {

// One row of the table: a build type and region with the two complete links expected for them.
struct LinkCase {
    Core::BuildType buildType;
    const char* regionId;
    const char* savedRecipes;
    const char* inspirationFeed;
};

TEST(WidgetUrlTest, LinksCarryTheBuildSchemeTheRegionAndTheSource) {
    // The build type decides the scheme and the region becomes the first path segment. Release and
    // local expect the same scheme, while the deploygate types each have their own suffix. The
    // three slashes come from an empty host.
    const LinkCase cases[] = {
        {Core::BuildType::release, "us", "com.mealmoot.ios:///us/me/bookmarks?source=widget",
         "com.mealmoot.ios:///us/suggested_feed_items?source=widget"},
        {Core::BuildType::local, "jp", "com.mealmoot.ios:///jp/me/bookmarks?source=widget",
         "com.mealmoot.ios:///jp/suggested_feed_items?source=widget"},
        {Core::BuildType::deploygateRC, "in-hi", "com.mealmoot.ios.rc:///in-hi/me/bookmarks?source=widget",
         "com.mealmoot.ios.rc:///in-hi/suggested_feed_items?source=widget"},
        {Core::BuildType::deploygateBeta, "es", "com.mealmoot.ios.beta:///es/me/bookmarks?source=widget",
         "com.mealmoot.ios.beta:///es/suggested_feed_items?source=widget"},
        {Core::BuildType::deploygatePR, "id", "com.mealmoot.ios.pull-request:///id/me/bookmarks?source=widget",
         "com.mealmoot.ios.pull-request:///id/suggested_feed_items?source=widget"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.savedRecipes);
        // The links are built inside the callback because the build type is not an argument of the
        // functions under test; it has to be in effect while they run.
        c.buildType.test([&] {
            const auto saved = TesselWidgetCore::WidgetUrl::savedRecipes(c.regionId);
            const auto feed = TesselWidgetCore::WidgetUrl::inspirationFeed(c.regionId);
            // Guards the dereferences below. A failed ASSERT returns from this lambda only, so the
            // loop goes on to the next case.
            ASSERT_TRUE(saved.has_value());
            ASSERT_TRUE(feed.has_value());
            EXPECT_EQ(saved->absoluteString(), c.savedRecipes);
            EXPECT_EQ(feed->absoluteString(), c.inspirationFeed);
        });
    }
}

TEST(WidgetUrlTest, ARegionThatMakesNoUrlGivesNoLink) {
    // The space is what makes the region unusable; the result is an empty optional, not an escaped
    // link.
    EXPECT_EQ(TesselWidgetCore::WidgetUrl::savedRecipes("u s"), std::nullopt);
    EXPECT_EQ(TesselWidgetCore::WidgetUrl::inspirationFeed("u s"), std::nullopt);
}

TEST(WidgetUrlTest, WithSourceAppendsWithoutTouchingExistingItems) {
    // An existing source item and the valueless b both survive, and the new item goes last in the
    // query but before the fragment: ?a=1#steps becomes ?a=1&source=widget#steps.
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"https://cook.example/recipes/1", "https://cook.example/recipes/1?source=widget"},
        {"https://cook.example/recipes/1?a=1", "https://cook.example/recipes/1?a=1&source=widget"},
        {"https://cook.example/recipes/1?source=app&b", "https://cook.example/recipes/1?source=app&b&source=widget"},
        {"https://cook.example/recipes/1?a=1#steps", "https://cook.example/recipes/1?a=1&source=widget#steps"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TesselWidgetCore::withSource(url(c.input)).absoluteString(), c.expected) << c.input;
    }
    // Appending does not look for an earlier widget item, so two calls leave two of them; callers
    // that want one must call it once.
    const auto twice = TesselWidgetCore::withSource(TesselWidgetCore::withSource(url("https://cook.example/r")));
    EXPECT_EQ(twice.absoluteString(), "https://cook.example/r?source=widget&source=widget");
}

TEST(WidgetUrlTest, KindIsTheRegisteredText) {
    // Compared with a literal so that changing the constant by accident fails here.
    EXPECT_EQ(TesselWidgetCore::WidgetKind::savedRecipes, "com.mealmoot.ios.widget-kind.saved-recipes");
}

} // namespace
