/*
 * Checks how text styles and weights become UIKit fonts: which face is chosen, how its size
 * follows the content size category, and how line height and metrics go along with it. Tests that
 * depend on the font preference or on bold text create a ScopedTypography first, and it stays
 * alive while the fonts are made. Expected scaled sizes are mostly computed with UIFontMetrics,
 * which ties the bridge to the platform's curves and not to written-out tables.
 */
#include "LumoCore/Main/Typography/UIKit/UIFont.hpp"

#include "LumoCore/Main/Typography/UIKit/UIFontMetrics.hpp"
#include "LumoCore/Tests/Support/ScopedTypography.hpp"

#include <gtest/gtest.h>

#include <string>

namespace LumoCore {
namespace {

using Preference = LumoConfiguration::FontPreference;
using UIKit::UIContentSizeCategory;
using UIKit::UIFontWeight;

UIKit::UITraitCollection category(UIContentSizeCategory value) { return {.preferredContentSizeCategory = value}; }

TEST(UIFontBridgeTests, WeightChoiceByPreferenceAndBoldText) {
    struct Case {
        Preference preference;
        bool boldText;
        LumoTextStyle style;
        // Compared for custom rows only; system rows are checked by family name instead.
        std::string fontName;
        UIFontWeight weight;
    };
    // Asked of the platform, so the test does not depend on what the system family is called.
    const std::string system = UIKit::UIFont::systemFontFamilyName();
    // With the custom font, bold text moves regular to medium (body14) and medium to semibold
    // (button16), while semibold stays as it is (title24Semibold). The system rows keep the weight
    // the style has without bold text.
    const Case cases[] = {
        {Preference::custom, true, LumoTextStyle::body14(), "NotoSans-Medium", UIFontWeight::medium()},
        {Preference::custom, true, LumoTextStyle::button16(), "NotoSans-SemiBold", UIFontWeight::semibold()},
        {Preference::custom, true, LumoTextStyle::title24Semibold(), "NotoSans-SemiBold", UIFontWeight::semibold()},
        {Preference::custom, false, LumoTextStyle::body14(), "NotoSans-Regular", UIFontWeight::regular()},
        {Preference::custom, false, LumoTextStyle::button16(), "NotoSans-Medium", UIFontWeight::medium()},
        {Preference::custom, false, LumoTextStyle::title24Semibold(), "NotoSans-SemiBold", UIFontWeight::semibold()},
        // Bold text never reaches the system font.
        {Preference::system, true, LumoTextStyle::body14(), "", UIFontWeight::regular()},
        {Preference::system, true, LumoTextStyle::button16(), "", UIFontWeight::medium()},
        {Preference::system, false, LumoTextStyle::title24Semibold(), "", UIFontWeight::semibold()},
    };
    for (const auto& c : cases) {
        // All rows share the same expectation lines, so the trace is what tells a failing row from
        // the others.
        SCOPED_TRACE(c.style.description() + (c.boldText ? " bold text" : "") +
                     (c.preference == Preference::system ? " system" : " custom"));
        // Built inside the loop: each row's object is destroyed before the next row builds its
        // own.
        Tests::ScopedTypography typography(c.preference, c.boldText);
        const auto font = UIFont::lumoFont(c.style, std::nullopt);
        EXPECT_EQ(font->weight(), c.weight);
        if (c.preference == Preference::custom) {
            EXPECT_EQ(font->familyName(), "Noto Sans");
            EXPECT_EQ(font->fontName(), c.fontName);
        } else {
            EXPECT_EQ(font->familyName(), system);
        }
    }
}

TEST(UIFontBridgeTests, CustomFontDescriptorHasExactlyFourAttributes) {
    Tests::ScopedTypography typography(Preference::custom, false);
    // The two weights differ so that the bold result shows which one counts: with the custom
    // preference and no bold text it is the first.
    const auto font = UIFont::lumoFont(14, LumoWeight::bold, LumoWeight::regular);
    const auto& attributes = font->fontDescriptor().fontAttributes();
    // The set is compared as a whole, so an attribute that is missing or has another value fails,
    // and the empty cascade list belongs to the expectation.
    EXPECT_EQ(attributes, (UIKit::UIFontDescriptorAttributes{
                              .family = "Noto Sans",
                              .size = 14,
                              .traits = UIKit::UIFontDescriptorTraits{.weight = UIFontWeight::bold()},
                              .cascadeList = std::vector<UIKit::UIFontDescriptor>{},
                          }));
    EXPECT_EQ(font->fontName(), "NotoSans-Bold");
    EXPECT_EQ(font->pointSize(), 14);
}

TEST(UIFontBridgeTests, TextStylesFollowDynamicTypeOnTheirCurve) {
    Tests::ScopedTypography typography(Preference::custom, false);
    // Built here from the platform style directly, so the expected sizes do not pass through the
    // bridge under test.
    const auto body = UIKit::UIFontMetrics(UIKit::UIFontTextStyle::body);
    for (auto size : UIContentSizeCategory::allCases()) {
        const auto traits = category(size);
        const auto font = UIFont::lumoFont(LumoTextStyle::body14(), traits);
        EXPECT_DOUBLE_EQ(font->pointSize(), body.scaledValue(14, traits)) << size.rawValue();
        // The size-based font is never scaled.
        EXPECT_EQ(UIFont::lumoFont(14, LumoWeight::regular, LumoWeight::medium)->pointSize(), 14);
    }
    // Large is the category at which the curve leaves a size unchanged, so 14 comes back as 14.
    EXPECT_EQ(UIFont::lumoFont(LumoTextStyle::body14(), category(UIContentSizeCategory::large))->pointSize(), 14);

    // No upper limit: the largest category gives what the curve gives.
    const auto largest = category(UIContentSizeCategory::accessibilityExtraExtraExtraLarge);
    const auto huge = UIFont::lumoFont(LumoTextStyle::body14(), largest);
    // Expected as the plain product of 14 and the factor, so an upper limit on the size would show
    // up as a difference.
    EXPECT_DOUBLE_EQ(huge->pointSize(),
                     14 * body.scaleFactor(UIContentSizeCategory::accessibilityExtraExtraExtraLarge));
    // Guards against a curve that is itself flat: passing 40 from 14 needs a factor above about
    // 2.86.
    EXPECT_GT(huge->pointSize(), 40);

    // Without traits the current ones apply.
    UIKit::UITraitCollection::setCurrent(category(UIContentSizeCategory::extraExtraExtraLarge));
    EXPECT_DOUBLE_EQ(UIFont::lumoFont(LumoTextStyle::body14(), std::nullopt)->pointSize(),
                     body.scaledValue(14, category(UIContentSizeCategory::extraExtraExtraLarge)));
    // No scope object undoes setCurrent, so it is undone by hand. The check above is an EXPECT,
    // which lets the test go on after a failure; an ASSERT would return early and leave the
    // changed traits to later tests.
    UIKit::UITraitCollection::resetCurrent();

    // The system font scales on the same curve.
    Tests::ScopedTypography systemFont(Preference::system, false);
    EXPECT_DOUBLE_EQ(UIFont::lumoFont(LumoTextStyle::title24Semibold(), largest)->pointSize(),
                     UIKit::UIFontMetrics(UIKit::UIFontTextStyle::title2).scaledValue(24, largest));
}

TEST(UIFontBridgeTests, LineHeightGrowsWithTheContentSize) {
    Tests::ScopedTypography typography(Preference::custom, false);
    const auto small = UIFont::lineHeight(LumoTextStyle::body14(), category(UIContentSizeCategory::small));
    const auto large = UIFont::lineHeight(LumoTextStyle::body14(), category(UIContentSizeCategory::large));
    const auto larger = UIFont::lineHeight(LumoTextStyle::body14(), category(UIContentSizeCategory::extraLarge));
    // Both comparisons are strict: a line height that stayed the same between two categories would
    // fail.
    EXPECT_LT(small, large);
    EXPECT_LT(large, larger);
    // The helper must agree with the font made for the same style and traits, so layout code can
    // use either one.
    EXPECT_DOUBLE_EQ(large,
                     UIFont::lumoFont(LumoTextStyle::body14(), category(UIContentSizeCategory::large))->lineHeight());
}

TEST(UIFontBridgeTests, MetricsFollowTheCurveOnly) {
    // No typography scope is needed, because only the curve of the style is looked at. A text
    // style is first resolved to its curve, as title24Semibold is to title2, while a scaling style
    // names its curve directly.
    EXPECT_EQ(makeUIFontMetrics(LumoTextStyle::title24Semibold()).textStyle(), UIKit::UIFontTextStyle::title2);
    EXPECT_EQ(makeUIFontMetrics(LumoTextStyle::body14()).textStyle(), UIKit::UIFontTextStyle::body);
    EXPECT_EQ(makeUIFontMetrics(LumoTextStyle::overline10()).textStyle(), UIKit::UIFontTextStyle::caption1);
    EXPECT_EQ(makeUIFontMetrics(LumoScalingStyle::title1).textStyle(), UIKit::UIFontTextStyle::title1);

    // Scaling an existing font keeps its face.
    const auto font = UIKit::UIFont::systemFont(10, UIFontWeight::bold());
    // A category well above large, so the scaled size really differs from 10 and an unscaled font
    // could not pass.
    const auto traits = category(UIContentSizeCategory::accessibilityMedium);
    const auto scaled = scaledFont(font, LumoScalingStyle::footnote, traits);
    EXPECT_DOUBLE_EQ(scaled->pointSize(),
                     UIKit::UIFontMetrics(UIKit::UIFontTextStyle::footnote).scaledValue(10, traits));
    EXPECT_EQ(scaled->fontName(), font->fontName());
}

TEST(UIFontBridgeTests, PlatformValuesOfWeightsAndCurves) {
    EXPECT_EQ(LumoWeight(LumoWeight::regular).uikitValue(), UIFontWeight::regular());
    EXPECT_EQ(LumoWeight(LumoWeight::medium).uikitValue(), UIFontWeight::medium());
    EXPECT_EQ(LumoWeight(LumoWeight::semibold).uikitValue(), UIFontWeight::semibold());
    EXPECT_EQ(LumoWeight(LumoWeight::bold).uikitValue(), UIFontWeight::bold());
    const LumoScalingStyle::Case curves[] = {
        LumoScalingStyle::largeTitle, LumoScalingStyle::title1,      LumoScalingStyle::title2,
        LumoScalingStyle::title3,     LumoScalingStyle::headline,    LumoScalingStyle::subheadline,
        LumoScalingStyle::body,       LumoScalingStyle::callout,     LumoScalingStyle::footnote,
        LumoScalingStyle::caption1,   LumoScalingStyle::caption2,
    };
    // The same names in the same order.
    const auto platform = UIKit::UIFontTextStyle::allCases();
    // An ASSERT, because the loop indexes both lists with the same counter and would read past the
    // end of a shorter platform list.
    ASSERT_EQ(platform.size(), std::size(curves));
    for (std::size_t i = 0; i < std::size(curves); ++i)
        EXPECT_EQ(LumoScalingStyle(curves[i]).uikitValue(), platform[i]);
}

} // namespace
} // namespace LumoCore
