/*
 * Checks the font value in two steps: first the parts it stores, then the point size it works out
 * from them. The early tests read back what the factories and the weight modifier set and show
 * that each part counts in equality. The later ones pass trait collections with different content
 * sizes, expecting a system font to stay fixed and a custom font to match UIKit's metrics.
 */
#include "Platform/DeclarativeUI/Font.hpp"

#include "Platform/UIKit/Fonts/UIFontMetrics.hpp"

#include <gtest/gtest.h>

namespace {

using DeclarativeUI::Font;

TEST(FontTests, SystemFontKeepsSizeWeightAndDesign) {
    const Font plain = Font::system(14);
    EXPECT_EQ(plain.kind(), Font::Kind::system);
    EXPECT_EQ(plain.size(), 14);
    EXPECT_EQ(plain.weight(), Font::Weight::regular);
    EXPECT_EQ(plain.design(), Font::Design::default_);
    EXPECT_EQ(plain.name(), "");
    EXPECT_EQ(plain.relativeTextStyle(), std::nullopt);

    const Font rounded = Font::system(20, Font::Weight::semibold, Font::Design::rounded);
    EXPECT_EQ(rounded.weight(), Font::Weight::semibold);
    EXPECT_EQ(rounded.design(), Font::Design::rounded);
}

TEST(FontTests, CustomFontKeepsFamilySizeAndTextStyle) {
    const Font font = Font::custom("Noto Sans", 16, Font::TextStyle::title3);
    EXPECT_EQ(font.kind(), Font::Kind::custom);
    EXPECT_EQ(font.name(), "Noto Sans");
    EXPECT_EQ(font.size(), 16);
    EXPECT_EQ(font.relativeTextStyle(), Font::TextStyle::title3);
    EXPECT_EQ(font.weight(), std::nullopt);
    // The absent style is kept as absent, although scaling then falls back to the body curve.
    EXPECT_EQ(Font::custom("Noto Sans", 16).relativeTextStyle(), std::nullopt);
}

TEST(FontTests, WeightModifierChangesOnlyTheWeight) {
    const Font base = Font::custom("Noto Sans", 14, Font::TextStyle::body);
    const Font medium = base.weight(Font::Weight::medium);
    EXPECT_EQ(medium.weight(), Font::Weight::medium);
    // The modifier works on a copy, so the base still has no weight of its own.
    EXPECT_EQ(base.weight(), std::nullopt);
    EXPECT_EQ(medium.weight(Font::Weight::semibold).weight(), Font::Weight::semibold);
    EXPECT_EQ(medium, Font::custom("Noto Sans", 14, Font::TextStyle::body).weight(Font::Weight::medium));
    EXPECT_NE(medium, base);
    // Equality sees only the resulting parts, not whether the weight came from the factory or the
    // modifier.
    EXPECT_EQ(Font::system(12, Font::Weight::bold), Font::system(12).weight(Font::Weight::bold));
}

TEST(FontTests, EqualityTellsEveryPartApart) {
    const Font font = Font::custom("Noto Sans", 14, Font::TextStyle::body);
    EXPECT_NE(font, Font::custom("Noto Sans", 14, Font::TextStyle::callout));
    // Leaving the style out is not equal to asking for body, even though both scale on the same
    // curve.
    EXPECT_NE(font, Font::custom("Noto Sans", 14));
    EXPECT_NE(font, Font::custom("Noto Sans", 15, Font::TextStyle::body));
    EXPECT_NE(font, Font::custom("DejaVu Sans", 14, Font::TextStyle::body));
    EXPECT_NE(Font::system(14), Font::system(14, Font::Weight::regular, Font::Design::serif));
    // A custom font starts without a weight and a system font with regular. Setting regular on
    // both sides removes that difference, so it cannot be what makes them unequal.
    EXPECT_NE(Font::system(14).weight(Font::Weight::regular), Font::custom("", 14).weight(Font::Weight::regular));
}

TEST(FontTests, SystemFontKeepsItsSizeAtEveryContentSize) {
    for (UIKit::UIContentSizeCategory category : UIKit::UIContentSizeCategory::allCases())
        EXPECT_EQ(Font::system(14).pointSize({.preferredContentSizeCategory = category}), 14);
}

TEST(FontTests, CustomFontFollowsItsTextStyleCurve) {
    using UIKit::UIContentSizeCategory;
    using UIKit::UIFontMetrics;
    using UIKit::UIFontTextStyle;
    const UIKit::UITraitCollection large{.preferredContentSizeCategory = UIContentSizeCategory::large};
    const UIKit::UITraitCollection huge{.preferredContentSizeCategory =
                                            UIContentSizeCategory::accessibilityExtraExtraExtraLarge};
    // The large category is the unscaled reference, so 14 stays 14 there; the largest
    // accessibility category must give more.
    EXPECT_EQ(Font::custom("Noto Sans", 14, Font::TextStyle::title3).pointSize(large), 14);
    EXPECT_GT(Font::custom("Noto Sans", 14, Font::TextStyle::title3).pointSize(huge), 14);

    struct Case {
        Font font;
        UIFontTextStyle curve;
    };
    // Pairs each font with the UIKit curve it should use: no style means body, while title and
    // caption map to title1 and caption1.
    const Case cases[] = {
        {Font::custom("Noto Sans", 14), UIFontTextStyle::body},
        {Font::custom("Noto Sans", 14, Font::TextStyle::title), UIFontTextStyle::title1},
        {Font::custom("Noto Sans", 14, Font::TextStyle::title3), UIFontTextStyle::title3},
        {Font::custom("Noto Sans", 14, Font::TextStyle::caption), UIFontTextStyle::caption1},
        {Font::custom("Noto Sans", 14, Font::TextStyle::caption2), UIFontTextStyle::caption2},
    };
    // Each font is compared at every category, because a wrong curve could still agree at large,
    // where the size is unchanged.
    for (const Case& c : cases)
        for (UIContentSizeCategory category : UIContentSizeCategory::allCases())
            EXPECT_DOUBLE_EQ(c.font.pointSize({.preferredContentSizeCategory = category}),
                             UIFontMetrics(c.curve).scaledValue(14, UIKit::UITraitCollection{
                                                                        .preferredContentSizeCategory = category}));
    // A weight does not change the size.
    EXPECT_EQ(Font::custom("Noto Sans", 14).weight(Font::Weight::bold).pointSize(huge),
              Font::custom("Noto Sans", 14).pointSize(huge));
}

} // namespace
