/*
 * Checks the text size categories as an ordered list, as two groups split at accessibilityMedium,
 * and as raw strings that convert back to the same category. The tests walk allCases(), which
 * leaves out unspecified, so that value is checked separately.
 */
#include "Platform/UIKit/Traits/UIContentSizeCategory.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using UIKit::UIContentSizeCategory;

TEST(UIContentSizeCategoryTests, EveryCategoryInOrder) {
    const auto all = UIContentSizeCategory::allCases();
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all.front(), UIContentSizeCategory::extraSmall);
    EXPECT_EQ(all[3], UIContentSizeCategory::large);
    EXPECT_EQ(all[7], UIContentSizeCategory::accessibilityMedium);
    EXPECT_EQ(all.back(), UIContentSizeCategory::accessibilityExtraExtraExtraLarge);
    // Starting at 1 gives each element a predecessor. Comparing neighbours is enough to show a
    // strictly rising order, and so no duplicates.
    for (std::size_t i = 1; i < all.size(); ++i) {
        EXPECT_LT(all[i - 1], all[i]);
        EXPECT_GT(all[i], all[i - 1]);
    }
    EXPECT_LT(UIContentSizeCategory(UIContentSizeCategory::unspecified), all.front());
}

TEST(UIContentSizeCategoryTests, AccessibilityCategoriesAreTheFiveLargest) {
    std::size_t count = 0;
    for (UIContentSizeCategory category : UIContentSizeCategory::allCases()) {
        EXPECT_EQ(category.isAccessibilityCategory(), category >= UIContentSizeCategory::accessibilityMedium);
        // The bool adds 0 or 1. The accessibility sizes start at index 7 of 12, which gives 5.
        count += category.isAccessibilityCategory();
    }
    EXPECT_EQ(count, 5u);
    EXPECT_FALSE(UIContentSizeCategory(UIContentSizeCategory::unspecified).isAccessibilityCategory());
    EXPECT_FALSE(UIContentSizeCategory(UIContentSizeCategory::extraExtraExtraLarge).isAccessibilityCategory());
}

TEST(UIContentSizeCategoryTests, RawValuesRoundTripAndAreDistinct) {
    std::set<std::string> seen;
    for (UIContentSizeCategory category : UIContentSizeCategory::allCases()) {
        EXPECT_EQ(UIContentSizeCategory::fromRawValue(category.rawValue()), category);
        seen.emplace(category.rawValue());
    }
    // The set drops duplicates, so twelve entries mean twelve different strings.
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_EQ(UIContentSizeCategory(UIContentSizeCategory::large).rawValue(), "UICTContentSizeCategoryL");
    EXPECT_EQ(UIContentSizeCategory::fromRawValue("UICTContentSizeCategoryL"), UIContentSizeCategory::large);
    // The enumerator's name is not a raw value, and an unknown string gives no category instead of
    // a default.
    EXPECT_EQ(UIContentSizeCategory::fromRawValue("large"), std::nullopt);
    EXPECT_EQ(UIContentSizeCategory::didChangeNotification().rawValue, "UIContentSizeCategoryDidChangeNotification");
}

} // namespace
