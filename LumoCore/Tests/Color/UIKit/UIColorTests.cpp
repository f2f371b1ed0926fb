/*
 * Checks the bridge from LumoColor to UIKit colours and on to the declarative colour that wraps
 * them. Value checks take one path: make the colour, resolve it against a set of traits, read four
 * components as doubles and compare them with bytes divided by 255. Four file-level variants, and
 * a dynamic token built from them, are shared by the tests that need to tell the appearances
 * apart.
 */
#include "LumoCore/Main/Color/UIKit/UIColor.hpp"

#include "LumoCore/Main/Color/Declarative/Color.hpp"
#include "Platform/Foundation/Testing/ScopedOperatingSystemVersion.hpp"

#include <gtest/gtest.h>

namespace LumoCore {
namespace {

using StaticColor = LumoColor::StaticColor;
using UIKit::UIAccessibilityContrast;
using UIKit::UIUserInterfaceStyle;

struct Components {
    // -1 lies outside the 0 to 1 range, so a component that was not written cannot pass for a real
    // one.
    double red = -1, green = -1, blue = -1, alpha = -1;
};

Components components(const UIKit::UIColorRef& color, const UIKit::UITraitCollection& traits = {}) {
    Components c;
    // Resolving comes first because the components of a dynamic colour depend on the traits.
    // EXPECT is used since ASSERT returns without a value and so does not compile in a function
    // that returns one.
    EXPECT_TRUE(color->resolvedColor(traits)->getRed(c.red, c.green, c.blue, c.alpha));
    return c;
}

void expectColor(const UIKit::UIColorRef& color, const UIKit::UITraitCollection& traits, StaticColor expected) {
    const auto c = components(color, traits);
    EXPECT_DOUBLE_EQ(c.red, expected.red() / 255.0) << expected.description();
    EXPECT_DOUBLE_EQ(c.green, expected.green() / 255.0) << expected.description();
    EXPECT_DOUBLE_EQ(c.blue, expected.blue() / 255.0) << expected.description();
    EXPECT_DOUBLE_EQ(c.alpha, expected.alpha() / 255.0) << expected.description();
}

// The sixteen bytes of these four colours are all different, so a wrong variant or an exchanged
// channel shows up in the comparison.
constexpr StaticColor regularLight = 0x10203040;
constexpr StaticColor highContrastLight = 0x50607080;
constexpr StaticColor regularDark = 0x90A0B0C0;
constexpr StaticColor highContrastDark = 0xD0E0F0FF;
constexpr LumoColor fourWay(regularLight, highContrastLight, regularDark, highContrastDark);

TEST(UIColorBridgeTests, StaticColorsAreBytesOver255) {
    const auto orange = components(makeUIColor(StaticColor(0xFF9933FF)));
    EXPECT_DOUBLE_EQ(orange.red, 1.0);
    // 153 / 255 is 0.6 and, for blue, 51 / 255 is 0.2.
    EXPECT_DOUBLE_EQ(orange.green, 0.6);
    EXPECT_DOUBLE_EQ(orange.blue, 0.2);
    EXPECT_DOUBLE_EQ(orange.alpha, 1.0);

    const auto half = components(makeUIColor(StaticColor(0x80808080)));
    EXPECT_DOUBLE_EQ(half.red, 128.0 / 255.0);
    // 128 / 255 is about 0.50196; a result of exactly 0.5 would mean division by 256.
    EXPECT_NE(half.alpha, 0.5);

    const auto clear = components(makeUIColor(LumoColor::clear()));
    // Unwritten components would add up to -4, so a sum of 0 also shows that they were read.
    EXPECT_EQ(clear.red + clear.green + clear.blue + clear.alpha, 0.0);
}

TEST(UIColorBridgeTests, DynamicTokensResolveByStyleAndContrast) {
    struct Case {
        UIUserInterfaceStyle style;
        UIAccessibilityContrast contrast;
        StaticColor expected;
    };
    // All nine pairs of three styles and three contrasts. An unspecified style falls back to light
    // and an unspecified contrast to regular, so dark with unspecified contrast gives regularDark,
    // not a light colour.
    const Case cases[] = {
        {UIUserInterfaceStyle::dark, UIAccessibilityContrast::high, highContrastDark},
        {UIUserInterfaceStyle::dark, UIAccessibilityContrast::normal, regularDark},
        {UIUserInterfaceStyle::dark, UIAccessibilityContrast::unspecified, regularDark},
        {UIUserInterfaceStyle::light, UIAccessibilityContrast::high, highContrastLight},
        {UIUserInterfaceStyle::unspecified, UIAccessibilityContrast::high, highContrastLight},
        {UIUserInterfaceStyle::light, UIAccessibilityContrast::normal, regularLight},
        {UIUserInterfaceStyle::light, UIAccessibilityContrast::unspecified, regularLight},
        {UIUserInterfaceStyle::unspecified, UIAccessibilityContrast::normal, regularLight},
        {UIUserInterfaceStyle::unspecified, UIAccessibilityContrast::unspecified, regularLight},
    };
    const auto color = makeUIColor(fourWay);
    ASSERT_TRUE(color->isDynamic());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << int(c.style) << " contrast " << int(c.contrast));
        expectColor(color, {.userInterfaceStyle = c.style, .accessibilityContrast = c.contrast}, c.expected);
    }

    // Semantic tokens through the class-level shorthand.
    const UIKit::UITraitCollection darkHigh{.userInterfaceStyle = UIUserInterfaceStyle::dark,
                                            .accessibilityContrast = UIAccessibilityContrast::high};
    // Empty traits take the same fallback and give the regular light variant, here opaque black.
    expectColor(UIColor::lumo(LumoColor::apple()), {}, StaticColor(0x000000FF));
    expectColor(UIColor::lumo(LumoColor::apple()), darkHigh, StaticColor(0xFFFFFFFF));
    expectColor(UIColor::lumo(LumoColor::darkBackground()), darkHigh, StaticColor::black());
}

TEST(UIColorBridgeTests, DynamicColorsOfEqualVariantsAreEqualColors) {
    EXPECT_TRUE(UIKit::equal(makeUIColor(LumoColor::primaryText()), makeUIColor(LumoColor::gray9())));
    EXPECT_FALSE(UIKit::equal(makeUIColor(LumoColor::gray9()), makeUIColor(LumoColor::gray8())));
    // The provider keeps its own copy of the variants.
    auto record = fourWay.storage().asDynamic();
    // The colour is made before the record changes, so it must still resolve to 0x10203040 and not
    // to white.
    const auto color = makeUIColor(record);
    record.regularLight = 0xFFFFFFFF;
    expectColor(color, {}, regularLight);
}

TEST(UIColorBridgeTests, StaticTokensIgnoreTheAppearance) {
    const auto color = makeUIColor(LumoColor::brown());
    EXPECT_FALSE(color->isDynamic());
    for (auto style : {UIUserInterfaceStyle::light, UIUserInterfaceStyle::dark})
        for (auto contrast : {UIAccessibilityContrast::normal, UIAccessibilityContrast::high})
            expectColor(color, {.userInterfaceStyle = style, .accessibilityContrast = contrast},
                        StaticColor::brown500());
}

TEST(UIColorBridgeTests, BeforeOS13ADynamicTokenIsItsRegularLightVariant) {
    // Must stand before makeUIColor: with version 12.4 in force the call returns a colour that is
    // not dynamic, and the four trait sets below all give 0x10203040.
    Foundation::Testing::ScopedOperatingSystemVersion legacy({12, 4, 0});
    const auto color = makeUIColor(fourWay);
    EXPECT_FALSE(color->isDynamic());
    for (auto style : {UIUserInterfaceStyle::light, UIUserInterfaceStyle::dark})
        for (auto contrast : {UIAccessibilityContrast::normal, UIAccessibilityContrast::high})
            expectColor(color, {.userInterfaceStyle = style, .accessibilityContrast = contrast}, regularLight);
}

TEST(UIColorBridgeTests, DeclarativeColorWrapsTheUIKitColor) {
    const auto color = makeColor(fourWay);
    ASSERT_TRUE(color.uiColor()->isDynamic());
    expectColor(color.uiColor(), {.userInterfaceStyle = UIUserInterfaceStyle::dark}, regularDark);
    // The two tokens hold equal variants, so equality has to carry through the UIKit colours into
    // the wrapper even though each side is made separately.
    EXPECT_EQ(Color::lumo(LumoColor::primaryText()), DeclarativeUI::Color(makeUIColor(LumoColor::gray9())));
    expectColor(Color::lumo(LumoColor::google()).uiColor(), {}, StaticColor(0xFFFFFFFF));
}

} // namespace
} // namespace LumoCore
