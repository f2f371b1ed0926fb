/*
 * Checks how a LumoTextStyle becomes a declarative font and a styled text under the typography
 * settings and the OS version. Each case holds a ScopedTypography while it builds fonts, since
 * Font::lumo depends on the font preference and the bold-text flag. Expected fonts are spelled out
 * by family, size, scaling style and weight, or their sizes are taken from UIFontMetrics where
 * they follow the content size category.
 */
#include "LumoCore/Main/Typography/Declarative/Font.hpp"

#include "LumoCore/Main/Color/Declarative/Color.hpp"
#include "LumoCore/Main/Typography/Declarative/Text.hpp"
#include "LumoCore/Tests/Support/ScopedTypography.hpp"
#include "Platform/Foundation/Testing/ScopedOperatingSystemVersion.hpp"
#include "Platform/UIKit/Fonts/UIFontMetrics.hpp"

#include <gtest/gtest.h>

namespace LumoCore {
namespace {

using Declarative = DeclarativeUI::Font;
using Preference = LumoConfiguration::FontPreference;

// Sets only the content size category, the one trait these cases vary.
UIKit::UITraitCollection category(UIKit::UIContentSizeCategory value) {
    return {.preferredContentSizeCategory = value};
}

// Bold text picks the heavier accessibility weight in the custom family: body14 goes from regular
// to medium and button16 from medium to semibold, while title24Semibold is already semibold and
// stays there. The system family keeps the ordinary weight, so body14 is regular even with bold
// text on.
TEST(DeclarativeFontBridgeTests, WeightChoiceByPreferenceAndBoldText) {
    {
        Tests::ScopedTypography typography(Preference::custom, true);
        EXPECT_EQ(Font::lumo(LumoTextStyle::body14()),
                  Declarative::custom("Noto Sans", 14, Declarative::TextStyle::body).weight(Declarative::Weight::medium));
        EXPECT_EQ(Font::lumo(LumoTextStyle::button16()),
                  Declarative::custom("Noto Sans", 16, Declarative::TextStyle::callout).weight(Declarative::Weight::semibold));
        EXPECT_EQ(Font::lumo(LumoTextStyle::title24Semibold()),
                  Declarative::custom("Noto Sans", 24, Declarative::TextStyle::title2).weight(Declarative::Weight::semibold));
    }
    {
        Tests::ScopedTypography typography(Preference::custom, false);
        EXPECT_EQ(Font::lumo(LumoTextStyle::body14()),
                  Declarative::custom("Noto Sans", 14, Declarative::TextStyle::body).weight(Declarative::Weight::regular));
        EXPECT_EQ(Font::lumo(LumoTextStyle::overline10()),
                  Declarative::custom("Noto Sans", 10, Declarative::TextStyle::caption).weight(Declarative::Weight::medium));
    }
    {
        Tests::ScopedTypography typography(Preference::system, true);
        EXPECT_EQ(Font::lumo(LumoTextStyle::body14()),
                  Declarative::system(14, Declarative::Weight::regular, Declarative::Design::default_));
        // The custom constructor ignores the preference but not the bold text.
        EXPECT_EQ(makeCustomFont(12, LumoWeight::regular, LumoWeight::bold, LumoScalingStyle::title1),
                  Declarative::custom("Noto Sans", 12, Declarative::TextStyle::title).weight(Declarative::Weight::bold));
    }
}

TEST(DeclarativeFontBridgeTests, OnlyTheCustomFamilyFollowsDynamicType) {
    const auto larger = category(UIKit::UIContentSizeCategory::accessibilityLarge);
    {
        Tests::ScopedTypography typography(Preference::system, false);
        // The system font has a fixed size, so 16 stays 16 even at accessibilityLarge.
        EXPECT_EQ(Font::lumo(LumoTextStyle::body16()).pointSize(larger), 16);
    }
    Tests::ScopedTypography typography(Preference::custom, false);
    EXPECT_DOUBLE_EQ(Font::lumo(LumoTextStyle::body16()).pointSize(larger),
                     UIKit::UIFontMetrics(UIKit::UIFontTextStyle::body).scaledValue(16, larger));
    // Same size as body16 but scaled on the title3 curve, which shows that the curve comes from
    // the style.
    EXPECT_DOUBLE_EQ(Font::lumo(LumoTextStyle::title16Medium()).pointSize(larger),
                     UIKit::UIFontMetrics(UIKit::UIFontTextStyle::title3).scaledValue(16, larger));
}

TEST(DeclarativeFontBridgeTests, BeforeOS14TheCurveIsNotUsed) {
    Tests::ScopedTypography typography(Preference::custom, false);
    // On 13.7 the font is built without a text style, so body14Semibold and title14Semibold, which
    // differ in their scaling style, compare equal.
    Foundation::Testing::ScopedOperatingSystemVersion legacy({13, 7, 0});
    const auto body = Font::lumo(LumoTextStyle::body14Semibold());
    EXPECT_EQ(body, Font::lumo(LumoTextStyle::title14Semibold()));
    EXPECT_EQ(body, Declarative::custom("Noto Sans", 14).weight(Declarative::Weight::semibold));
    EXPECT_FALSE(body.relativeTextStyle().has_value());
}

TEST(DeclarativeFontBridgeTests, TextStyleSetsFontKerningAndColour) {
    Tests::ScopedTypography typography(Preference::custom, false);
    const DeclarativeUI::Text text("Ramen");
    const auto styled = textStyle(text, LumoTextStyle::context12(), std::nullopt);
    EXPECT_EQ(styled.string(), "Ramen");
    EXPECT_EQ(styled.font(), Font::lumo(LumoTextStyle::context12()));
    EXPECT_EQ(styled.kerning(), 0.0);
    // With no colour passed, the style's preferred colour is used, gray6 for context12.
    EXPECT_EQ(styled.foregroundColor(), makeColor(LumoColor::gray6()));

    // A colour passed in replaces only the preferred one; kerning and font still come from the
    // style.
    const auto tinted = textStyle(text, LumoTextStyle::overline10(), LumoColor::orange());
    EXPECT_EQ(tinted.kerning(), 1.5);
    EXPECT_EQ(tinted.foregroundColor(), makeColor(LumoColor::orange()));
    EXPECT_EQ(tinted.font(), Font::lumo(LumoTextStyle::overline10()));
}

} // namespace
} // namespace LumoCore
