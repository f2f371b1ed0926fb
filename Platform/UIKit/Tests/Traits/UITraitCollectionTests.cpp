/*
 * Checks how trait collections merge, compare and serve as the current traits. A collection is a
 * plain set of fields in which a trait that is not named stays unspecified, and the merge,
 * equality and colour tests all build on that difference between unspecified and a real value. The
 * last test follows current() from the device's values through setCurrent and resetCurrent, with a
 * second thread reading and setting its own. It changes the shared main screen's scale, so it puts
 * the scale back to 3.
 */
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include "Platform/UIKit/Geometry/UIScreen.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace {

using UIKit::UIAccessibilityContrast;
using UIKit::UIContentSizeCategory;
using UIKit::UITraitCollection;
using UIKit::UITraitEnvironmentLayoutDirection;
using UIKit::UIUserInterfaceSizeClass;
using UIKit::UIUserInterfaceStyle;

TEST(UITraitCollectionTests, MergingTakesEachTraitFromTheLastCollectionThatSpecifiesIt) {
    // Later collections win trait by trait, not as a whole. The designators must follow the order
    // in which the fields are declared, as C++20 requires.
    const UITraitCollection merged = UITraitCollection::traitsFrom({
        {.userInterfaceStyle = UIUserInterfaceStyle::dark, .displayScale = 2},
        {.accessibilityContrast = UIAccessibilityContrast::high,
         .preferredContentSizeCategory = UIContentSizeCategory::small},
        {.userInterfaceStyle = UIUserInterfaceStyle::light,
         .preferredContentSizeCategory = UIContentSizeCategory::accessibilityLarge,
         .layoutDirection = UITraitEnvironmentLayoutDirection::rightToLeft},
        // Says nothing, so overrides nothing.
        {},
        {.horizontalSizeClass = UIUserInterfaceSizeClass::regular, .verticalSizeClass = UIUserInterfaceSizeClass::compact},
    });
    // Style goes from dark to light and text size from small to accessibilityLarge. Contrast and
    // scale are named only once, so they survive the later collections that leave them out.
    EXPECT_EQ(merged, (UITraitCollection{
                          .userInterfaceStyle = UIUserInterfaceStyle::light,
                          .accessibilityContrast = UIAccessibilityContrast::high,
                          .preferredContentSizeCategory = UIContentSizeCategory::accessibilityLarge,
                          .displayScale = 2,
                          .layoutDirection = UITraitEnvironmentLayoutDirection::rightToLeft,
                          .horizontalSizeClass = UIUserInterfaceSizeClass::regular,
                          .verticalSizeClass = UIUserInterfaceSizeClass::compact,
                      }));

    // Merging nothing gives a collection with nothing specified.
    EXPECT_EQ(UITraitCollection::traitsFrom({}), UITraitCollection{});
    // The values meaning "normal" are specified values and do override.
    EXPECT_EQ(UITraitCollection::traitsFrom({{.accessibilityContrast = UIAccessibilityContrast::high},
                                             {.accessibilityContrast = UIAccessibilityContrast::normal}})
                  .accessibilityContrast,
              UIAccessibilityContrast::normal);
    EXPECT_EQ(UITraitCollection::traitsFrom({{.layoutDirection = UITraitEnvironmentLayoutDirection::rightToLeft},
                                             {.layoutDirection = UITraitEnvironmentLayoutDirection::leftToRight}})
                  .layoutDirection,
              UITraitEnvironmentLayoutDirection::leftToRight);
}

TEST(UITraitCollectionTests, EqualityComparesEveryTrait) {
    const UITraitCollection base{.userInterfaceStyle = UIUserInterfaceStyle::dark,
                                 .preferredContentSizeCategory = UIContentSizeCategory::large,
                                 .displayScale = 3};
    EXPECT_EQ(base, UITraitCollection(base));
    // Changes one trait on a fresh copy of base, so a trait left out of the comparison fails on
    // its own line below.
    const auto differs = [&](auto change) {
        UITraitCollection other = base;
        change(other);
        return other != base;
    };
    EXPECT_TRUE(differs([](UITraitCollection& t) { t.userInterfaceStyle = UIUserInterfaceStyle::light; }));
    // The base leaves contrast unspecified, so this also shows that unspecified and normal are not
    // equal. The same holds for the layout direction and size class lines.
    EXPECT_TRUE(differs([](UITraitCollection& t) { t.accessibilityContrast = UIAccessibilityContrast::normal; }));
    EXPECT_TRUE(differs([](UITraitCollection& t) { t.preferredContentSizeCategory = UIContentSizeCategory::medium; }));
    EXPECT_TRUE(differs([](UITraitCollection& t) { t.displayScale = 2; }));
    EXPECT_TRUE(differs([](UITraitCollection& t) { t.layoutDirection = UITraitEnvironmentLayoutDirection::leftToRight; }));
    EXPECT_TRUE(differs([](UITraitCollection& t) { t.horizontalSizeClass = UIUserInterfaceSizeClass::compact; }));
    EXPECT_TRUE(differs([](UITraitCollection& t) { t.verticalSizeClass = UIUserInterfaceSizeClass::regular; }));
}

TEST(UITraitCollectionTests, ColourAppearanceIsStyleAndContrast) {
    const UITraitCollection light{.userInterfaceStyle = UIUserInterfaceStyle::light,
                                  .accessibilityContrast = UIAccessibilityContrast::normal};
    // Text size, scale and layout direction all change here, yet none of them affects how a colour
    // resolves.
    UITraitCollection biggerText = light;
    biggerText.preferredContentSizeCategory = UIContentSizeCategory::extraExtraLarge;
    biggerText.displayScale = 2;
    biggerText.layoutDirection = UITraitEnvironmentLayoutDirection::rightToLeft;
    EXPECT_FALSE(light.hasDifferentColorAppearance(biggerText));

    UITraitCollection dark = light;
    dark.userInterfaceStyle = UIUserInterfaceStyle::dark;
    EXPECT_TRUE(light.hasDifferentColorAppearance(dark));
    UITraitCollection high = light;
    high.accessibilityContrast = UIAccessibilityContrast::high;
    EXPECT_TRUE(light.hasDifferentColorAppearance(high));
    // Having no earlier collection to compare with counts as a difference.
    EXPECT_TRUE(light.hasDifferentColorAppearance(std::nullopt));
}

TEST(UITraitCollectionTests, CurrentIsTheDeviceUntilSetAndIsKeptPerThread) {
    // A scale of 2 instead of the usual 3 shows that current() takes it from the screen and not
    // from a constant.
    UIKit::UIScreen::main().setScale(2);
    EXPECT_EQ(UITraitCollection::current(), (UITraitCollection{
                                                 .userInterfaceStyle = UIUserInterfaceStyle::light,
                                                 .accessibilityContrast = UIAccessibilityContrast::normal,
                                                 .preferredContentSizeCategory = UIContentSizeCategory::large,
                                                 .displayScale = 2,
                                                 .layoutDirection = UITraitEnvironmentLayoutDirection::leftToRight,
                                                 .horizontalSizeClass = UIUserInterfaceSizeClass::compact,
                                                 .verticalSizeClass = UIUserInterfaceSizeClass::regular,
                                             }));
    // Put back before setCurrent, so the last check below can expect the device's 3 again.
    UIKit::UIScreen::main().setScale(3);

    const UITraitCollection dark{.userInterfaceStyle = UIUserInterfaceStyle::dark};
    UITraitCollection::setCurrent(dark);
    EXPECT_EQ(UITraitCollection::current(), dark);

    std::optional<UITraitCollection> elsewhere;
    // The thread reads before it sets, so it captures what a thread starts with. The join
    // completes before the value is read, which makes the shared variable free of a data race.
    std::thread([&] {
        elsewhere = UITraitCollection::current();
        UITraitCollection::setCurrent({.displayScale = 1});
    }).join();
    // Light, although the starting thread had already set dark: a new thread begins from the
    // device's traits and does not inherit.
    EXPECT_EQ(elsewhere->userInterfaceStyle, UIUserInterfaceStyle::light);
    // The scale of 1 set on the other thread did not reach this one.
    EXPECT_EQ(UITraitCollection::current(), dark);

    // Without the reset the dark collection would stay current on this thread for later tests.
    UITraitCollection::resetCurrent();
    EXPECT_EQ(UITraitCollection::current().userInterfaceStyle, UIUserInterfaceStyle::light);
    EXPECT_EQ(UITraitCollection::current().displayScale, 3);
}

} // namespace
