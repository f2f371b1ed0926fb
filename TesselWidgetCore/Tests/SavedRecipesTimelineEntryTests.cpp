/*
 * Pins down when recipes and captions of a timeline entry are equal, which matters because other
 * tests compare whole captions and picture objects.
 */
#include "TesselWidgetCore/SavedRecipes/SavedRecipesTimelineEntry.hpp"

#include "TesselWidgetCore/Tests/WidgetTestSupport.hpp"

#include <gtest/gtest.h>

using WidgetTestSupport::Entry;
using WidgetTestSupport::url;

namespace {

TEST(SavedRecipesTimelineEntryTest, RecipesAreEqualOnlyWithTheSamePictureObject) {
    const auto picture = UIKit::UIImage::make();
    const std::optional<Foundation::URL> link = url("https://cook.example/r/1");
    const std::optional<Foundation::URL> noLink;
    const Entry::Recipe recipe(1, picture, link);
    // Each differs from the recipe above in one part only, the picture, the link or the
    // identifier, so each inequality proves that this part is compared.
    const Entry::Recipe cases[] = {
        Entry::Recipe(1, UIKit::UIImage::make(), link),
        Entry::Recipe(1, picture, noLink),
        Entry::Recipe(2, picture, link),
    };
    EXPECT_EQ(recipe, Entry::Recipe(1, picture, link));
    for (const auto& other : cases) EXPECT_FALSE(recipe == other) << other.id();
}

TEST(SavedRecipesTimelineEntryTest, CaptionsCompareByCaseAndCount) {
    EXPECT_EQ(Entry::Caption::numberOfBookmarks(0), Entry::Caption::numberOfBookmarks(0));
    // A count of zero is still a bookmark caption and must not pass for the home caption.
    EXPECT_NE(Entry::Caption::numberOfBookmarks(0), Entry::Caption::home());
    EXPECT_NE(Entry::Caption::numberOfBookmarks(1), Entry::Caption::numberOfBookmarks(2));
    EXPECT_EQ(Entry::Caption::home(), Entry::Caption::home());
}

} // namespace
