/*
 * Checks the measuring side of a button's state: minimum size, icon size, label size, content
 * arrangement and insets, all derived from a base appearance, an optional label and icon, and
 * traits. The helpers fill in defaults, so a test names just what it varies. Label sizes are
 * compared with the text layer's own measurement or with other labels, as they depend on the font,
 * while insets and default icon sizes are compared with fixed numbers. The fixture sets the
 * typography before a test builds its states, since label sizes depend on it.
 */
#include "LumoCore/Main/Components/LumoButton/LayoutState.hpp"

#include "LumoCore/Main/Typography/UIKit/NSAttributedString.hpp"
#include "LumoCore/Main/Typography/UIKit/UIFontMetrics.hpp"
#include "LumoCore/Tests/Support/ScopedTypography.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace LumoCore::LumoButtonTypes {
namespace {

using CoreGraphics::CGSize;
using UIKit::NSDirectionalEdgeInsets;
using UIKit::UIContentSizeCategory;
using UIKit::UITraitCollection;

// Names the category explicitly, because a default-made trait collection leaves it unspecified;
// large is the category at which icons keep their base size.
UITraitCollection traits(CoreGraphics::CGFloat scale,
                         UIContentSizeCategory category = UIContentSizeCategory::large) {
    return UITraitCollection{.preferredContentSizeCategory = category, .displayScale = scale};
}

// Unless a test says otherwise the scale is 2, so label sizes fall on half points.
LayoutState state(std::optional<std::string> label, std::optional<LumoIcon> icon,
                  BaseAppearance base = BaseAppearance::default_(), UITraitCollection traitCollection = traits(2)) {
    return LayoutState(base, std::move(label), std::move(icon), Appearance(), traitCollection);
}

// The label's unrounded size, as the text layer measures it on one unbounded line.
CGSize unrounded(const std::string& label, const LumoTextStyle& style, const UITraitCollection& traitCollection) {
    const auto text = makeNSAttributedString(label, style, std::nullopt, traitCollection);
    // Infinite bounds keep the text from wrapping, so the line is measured at its full width.
    constexpr double unbounded = std::numeric_limits<double>::infinity();
    return text.boundingRect({unbounded, unbounded}, UIKit::NSStringDrawingOptions::usesLineFragmentOrigin()).size;
}

class ButtonLayoutState : public testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so this setting is in force before the test
    // body starts and goes away with the fixture.
    Tests::ScopedTypography typography{LumoConfiguration::FontPreference::custom, false};
    const LumoIcon icon = LumoIcon::chevronBack();
};

TEST_F(ButtonLayoutState, AnIconWithoutLabelSquaresTheMinimum) {
    BaseAppearance tall = BaseAppearance::default_();
    // Higher than wide, to show that the width is lowered to the height but not raised to it: the
    // default 64 by 36 becomes 36 by 36, while 36 by 44 stays as it is.
    tall.preferredMinimumSize = {36, 44};
    struct Case {
        std::optional<std::string> label;
        bool withIcon;
        BaseAppearance base;
        CGSize minimum;
    };
    // An empty label counts as no label, and a state with neither part keeps the full 64 by 36, so
    // the narrowing needs an icon.
    const std::vector<Case> cases{
        {std::nullopt, true, BaseAppearance::default_(), {36, 36}},
        {"", true, BaseAppearance::default_(), {36, 36}},
        {"Save", true, BaseAppearance::default_(), {64, 36}},
        {"Save", false, BaseAppearance::default_(), {64, 36}},
        {std::nullopt, false, BaseAppearance::default_(), {64, 36}},
        {std::nullopt, true, tall, {36, 44}},
        {std::nullopt, true, BaseAppearance::chip(), {32, 32}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(state(c.label, c.withIcon ? std::optional(icon) : std::nullopt, c.base).minimumSize(), c.minimum)
            << c.label.value_or("<none>") << " icon " << c.withIcon;
}

TEST_F(ButtonLayoutState, IconsScaleOnTheTextStylesCurveUnrounded) {
    EXPECT_EQ(state(std::nullopt, std::nullopt).calculateIconSize(), std::nullopt);
    EXPECT_EQ(state(std::nullopt, icon).calculateIconSize(), (CGSize{20, 20}));
    // An unspecified category counts as the default one.
    EXPECT_EQ(state(std::nullopt, icon, BaseAppearance::default_(), UITraitCollection{}).calculateIconSize(),
              (CGSize{20, 20}));

    for (const auto category : {UIContentSizeCategory::extraSmall, UIContentSizeCategory::extraExtraLarge,
                                UIContentSizeCategory::accessibilityExtraExtraExtraLarge}) {
        const auto size = state(std::nullopt, icon, BaseAppearance::default_(), traits(3, category)).calculateIconSize();
        // The expected value comes straight from the callout metrics, so the test holds the
        // default appearance to that curve without writing out its numbers.
        const double expected = makeUIFontMetrics(LumoScalingStyle::callout).scaledValue(20, traits(3, category));
        ASSERT_TRUE(size);
        EXPECT_EQ(*size, (CGSize{expected, expected}));
    }
    const auto huge = state(std::nullopt, icon, BaseAppearance::default_(),
                            traits(2, UIContentSizeCategory::accessibilityExtraExtraExtraLarge))
                          .calculateIconSize();
    EXPECT_GT(huge->width, 20);
    // Not rounded to the pixel grid, as labels are.
    EXPECT_NE(huge->width * 2, std::round(huge->width * 2));

    // The base size comes from the base appearance, the curve from its text style.
    const auto small = state(std::nullopt, icon, BaseAppearance::tertiarySmall()).calculateIconSize();
    EXPECT_EQ(small, (CGSize{16, 16}));
}

TEST_F(ButtonLayoutState, TextSizesRoundUpToThePixelGrid) {
    struct Case {
        double scale;
        double value;
        double expected;
    };
    // At scale 2, 57.3 is 114.6 pixels, which goes up to 115 and back to 57.5 points; at scale 3,
    // 171.9 goes up to 172. Scales of 0 and NaN cannot define a grid and act as scale 1, giving
    // 58. At 0.5, 28.65 goes up to 29, which is 58 points again. A value already on the grid, such
    // as 57.5 at scale 2, must not move up another pixel.
    const std::vector<Case> cases{
        {2, 57.3, 57.5}, {3, 57.3, 172.0 / 3}, {1, 57.3, 58}, {0, 57.3, 58}, {0.5, 57.3, 58},
        {2, 19.1, 19.5}, {0, 19.1, 20},        {2, 57.5, 57.5}, {3, 0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 57.3, 58},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(state("x", std::nullopt, BaseAppearance::default_(), traits(c.scale)).ceilForDisplayScale(c.value),
                         c.expected)
            << c.value << " at scale " << c.scale;

    // Measured labels: on the grid, at most one pixel above the text's own size.
    for (const double scale : {1.0, 2.0, 3.0}) {
        const auto measured = state("Save recipe", std::nullopt, BaseAppearance::default_(), traits(scale))
                                  .calculateLabelSize();
        const CGSize exact = unrounded("Save recipe", LumoTextStyle::button16(), traits(scale));
        ASSERT_TRUE(measured);
        // Width and height go through the same checks: a whole number of pixels, no smaller than
        // the text so that nothing is cut off, and less than one pixel larger, which rules out a
        // spare pixel.
        for (const auto& [rounded, raw] : {std::pair{measured->width, exact.width}, {measured->height, exact.height}}) {
            EXPECT_EQ(rounded * scale, std::round(rounded * scale)) << scale;
            EXPECT_GE(rounded, raw) << scale;
            EXPECT_LT(rounded - raw, 1 / scale) << scale;
        }
    }
    // A scale of 0 measures as scale 1.
    EXPECT_EQ(state("Save recipe", std::nullopt, BaseAppearance::default_(), traits(0)).calculateLabelSize(),
              state("Save recipe", std::nullopt, BaseAppearance::default_(), traits(1)).calculateLabelSize());
}

TEST_F(ButtonLayoutState, LabelsAreMeasuredInTheStyleAndTraits) {
    // A missing and an empty label both give no size, which lets the arrangement leave the label
    // out.
    EXPECT_EQ(state(std::nullopt, icon).calculateLabelSize(), std::nullopt);
    EXPECT_EQ(state("", icon).calculateLabelSize(), std::nullopt);

    const auto regular = *state("Cook", std::nullopt).calculateLabelSize();
    EXPECT_GT(regular.width, 20);
    EXPECT_GT(regular.height, 16);
    const auto larger = *state("Cook", std::nullopt, BaseAppearance::default_(),
                               traits(2, UIContentSizeCategory::accessibilityLarge))
                             .calculateLabelSize();
    EXPECT_GT(larger.width, regular.width);
    EXPECT_GT(larger.height, regular.height);
    const auto small = *state("Cook", std::nullopt, BaseAppearance::tertiarySmall()).calculateLabelSize();
    EXPECT_LT(small.width, regular.width);
    // The colour of the state plays no part.
    LayoutState tinted = state("Cook", std::nullopt);
    // Colour makes the state unequal to others, as a later test checks, yet must leave the
    // measured size the same.
    tinted.appearance.labelColor = LumoColor::red();
    EXPECT_EQ(tinted.calculateLabelSize(), regular);
}

TEST_F(ButtonLayoutState, ArrangementFollowsWhatTheStateShows) {
    EXPECT_EQ(state(std::nullopt, std::nullopt).calculateContentArrangement(), std::nullopt);
    EXPECT_EQ(state("", std::nullopt).calculateContentArrangement(), std::nullopt);
    EXPECT_EQ(state("", icon).calculateContentArrangement(), ContentArrangement::iconOnly({20, 20}));

    // Measured rather than written as a number, so the arrangement is checked for passing on
    // exactly the size the state itself reports.
    const CGSize label = *state("Cook", std::nullopt).calculateLabelSize();
    EXPECT_EQ(state("Cook", std::nullopt).calculateContentArrangement(), ContentArrangement::labelOnly(label));
    EXPECT_EQ(state("Cook", icon).calculateContentArrangement(),
              ContentArrangement::iconAndLabel({20, 20}, label, 8));
    // This appearance has a 24 point icon and a gap of 24. The label size measured with the
    // default appearance is expected here too, so both must measure text alike.
    EXPECT_EQ(state("Cook", icon, BaseAppearance::authMethod()).calculateContentArrangement(),
              ContentArrangement::iconAndLabel({24, 24}, label, 24));
}

TEST_F(ButtonLayoutState, ContextualInsetsDependOnTheContentFixedOnesDoNot) {
    struct Case {
        std::optional<std::string> label;
        bool withIcon;
        NSDirectionalEdgeInsets insets;
    };
    // Insets are listed as top, leading, bottom, trailing. An icon beside a label takes the
    // leading inset from 16 to 12; without a visible label, 8 is used on all sides, even when
    // there is no icon either.
    const std::vector<Case> cases{
        {"Save", true, {8, 12, 8, 16}},   {"Save", false, {8, 16, 8, 16}},       {std::nullopt, true, {8, 8, 8, 8}},
        {"", true, {8, 8, 8, 8}},         {std::nullopt, false, {8, 8, 8, 8}},   {"", false, {8, 8, 8, 8}},
    };
    for (const auto& c : cases) {
        const std::optional<LumoIcon> shown = c.withIcon ? std::optional(icon) : std::nullopt;
        EXPECT_EQ(state(c.label, shown).calculatePreferredContentViewInsets(), c.insets)
            << c.label.value_or("<none>") << " icon " << c.withIcon;
        EXPECT_EQ(state(c.label, shown, BaseAppearance::authMethod()).calculatePreferredContentViewInsets(),
                  (NSDirectionalEdgeInsets{12, 16, 12, 16}));
    }
}

TEST_F(ButtonLayoutState, OddFixedInsetsGiveDefinedInsets) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    BaseAppearance odd = BaseAppearance::default_();
    // Top is NaN and trailing is infinite, so both become 0, while leading -4 and bottom 6 pass
    // through. A NaN left in place would also break equality, since NaN compares unequal even to
    // itself.
    odd.contentViewInsetStyle = ContentInsetStyle::fixed({nan, -4, 6, inf});
    // What is not a finite number counts as no inset; negative insets are kept, as they widen the
    // content area.
    EXPECT_EQ(state("Save", icon, odd).calculatePreferredContentViewInsets(), (NSDirectionalEdgeInsets{0, -4, 6, 0}));
}

TEST_F(ButtonLayoutState, StatesCompareEveryFieldAndTraitsByValue) {
    // Each comparison with this state below varies one argument or field, so a part left out of
    // the equality operator fails on its own line.
    const LayoutState base = state("Save", icon);
    EXPECT_EQ(base, state("Save", icon));
    // Separately made trait collections with equal traits are equal.
    EXPECT_EQ(state("Save", icon, BaseAppearance::default_(), UITraitCollection{.displayScale = 2}),
              state("Save", icon, BaseAppearance::default_(), UITraitCollection{.displayScale = 2}));
    EXPECT_NE(base, state("Save", icon, BaseAppearance::default_(), traits(3)));
    EXPECT_NE(base, state("Save", icon, BaseAppearance::default_(), traits(2, UIContentSizeCategory::small)));
    EXPECT_NE(base, state("Saved", icon));
    EXPECT_NE(base, state("Save", std::nullopt));
    EXPECT_NE(base, state("Save", icon, BaseAppearance::chip()));
    // An empty label shows the same as none but is another state.
    EXPECT_NE(state("", icon), state(std::nullopt, icon));
    LayoutState tinted = base;
    tinted.appearance.iconColor = LumoColor::red();
    EXPECT_NE(tinted, base);
}

TEST_F(ButtonLayoutState, OddLabelsAndIconsMeasureDefinedSizes) {
    // The height of one line, against which the labels below are compared: a second line would
    // make them higher.
    const CGSize oneLine = *state("A", std::nullopt).calculateLabelSize();

    // Unpaired surrogates (as UTF-8 would carry them) and other ill-formed bytes measure as
    // replacement characters on one line.
    for (const std::string& odd : {std::string("\xED\xA0\x80"), std::string("Save\xED\xB0\x80"), std::string("\xFF\xFE")}) {
        const auto size = state(odd, std::nullopt).calculateLabelSize();
        ASSERT_TRUE(size) << odd;
        EXPECT_TRUE(std::isfinite(size->width) && size->width > 0) << odd;
        EXPECT_EQ(size->height, oneLine.height) << odd;
    }
    // The ill-formed bytes must add width after the word instead of being dropped.
    EXPECT_GT(state("Save\xED\xB0\x80", std::nullopt).calculateLabelSize()->width,
              state("Save", std::nullopt).calculateLabelSize()->width);

    // Thousands of characters stay one line, as wide as their parts.
    const std::string half(2500, 'a');
    const CGSize halfSize = *state(half, std::nullopt).calculateLabelSize();
    const CGSize whole = *state(half + half, std::nullopt).calculateLabelSize();
    EXPECT_EQ(whole.height, oneLine.height);
    // Each half was rounded up to a half point, adding less than 0.5, so doubling it can overshoot
    // by just under 1; the tolerance covers that.
    EXPECT_NEAR(whole.width, 2 * halfSize.width, 1);
    EXPECT_GT(whole.width, 5000);

    // An icon whose asset does not exist is still laid out at its size.
    const LumoIcon missing("Icon/NoSuchAsset");
    EXPECT_EQ(state(std::nullopt, missing).calculateContentArrangement(), ContentArrangement::iconOnly({20, 20}));
    // The minimum depends on whether an icon is set, not on whether its asset can be found, so the
    // width is still narrowed from 64 to 36.
    EXPECT_EQ(state(std::nullopt, missing).minimumSize(), (CGSize{36, 36}));
}

} // namespace
} // namespace LumoCore::LumoButtonTypes
