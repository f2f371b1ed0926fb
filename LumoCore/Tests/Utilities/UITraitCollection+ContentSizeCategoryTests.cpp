/*
 * Checks that overriding the content size category changes that trait alone, and that an
 * unspecified category changes nothing.
 */
#include "LumoCore/Main/Utilities/UITraitCollection+ContentSizeCategory.hpp"

#include <gtest/gtest.h>

namespace LumoCore {
namespace {

using UIKit::UIContentSizeCategory;

// Several traits are given distinctive values, so that one lost or reset by the override shows up
// when whole collections are compared.
const UIKit::UITraitCollection base{
    .userInterfaceStyle = UIKit::UIUserInterfaceStyle::dark,
    .accessibilityContrast = UIKit::UIAccessibilityContrast::high,
    .preferredContentSizeCategory = UIContentSizeCategory::small,
    .displayScale = 3,
    .layoutDirection = UIKit::UITraitEnvironmentLayoutDirection::rightToLeft,
};

TEST(ContentSizeCategoryOverrideTests, TheCategoryReplacesOnlyItsOwnTrait) {
    auto expected = base;
    expected.preferredContentSizeCategory = UIContentSizeCategory::accessibilityExtraLarge;
    EXPECT_EQ(byOverridingContentSizeCategory(base, UIContentSizeCategory::accessibilityExtraLarge), expected);

    // Also over traits that name no category.
    EXPECT_EQ(byOverridingContentSizeCategory({}, UIContentSizeCategory::large).preferredContentSizeCategory,
              UIContentSizeCategory::large);
}

TEST(ContentSizeCategoryOverrideTests, UnspecifiedOverridesNothing) {
    // The small category of the base must survive; unspecified is not written over it.
    EXPECT_EQ(byOverridingContentSizeCategory(base, UIContentSizeCategory::unspecified), base);
}

} // namespace
} // namespace LumoCore
