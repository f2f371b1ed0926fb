/*
 * Pins how LumoControl computes its size, places its content and background views, caches its
 * measurement and derives its accessibility traits and label. ProbeControl feeds a chosen content
 * size and minimum into the base through two overrides, and its counter shows when the base really
 * measures. The table tests build a fresh control per row, so no cached size leaks from one row
 * into the next. Sizes are read straight from intrinsicContentSize, while content frames exist
 * only after a frame is set and layoutIfNeeded has run. The tests for traits and for a pinned
 * label drive one control through a sequence of writes, so their expectations depend on the order.
 */
#include "LumoCore/Main/Components/LumoControl.hpp"

#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace LumoCore {
namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using UIKit::NSDirectionalEdgeInsets;
using UIKit::UIAccessibilityTraits;
using UIKit::UIControlState;
using HAlign = UIKit::UIControlContentHorizontalAlignment;
using VAlign = UIKit::UIControlContentVerticalAlignment;

// Used as an input alone, in insets and in a size proposal. NaN compares unequal to everything,
// itself included, so it could not serve as an expected value.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A subclass with a settable content size and minimum, counting how often the base measures.
class ProbeControl : public LumoControl {
public:
    // Writing this field tells the base nothing. Once a size has been measured, a test must call
    // invalidatePreferredContentViewSize() before a new value is picked up.
    CGSize preferred{10, 10};
    // Starts at the base's own constant. The caching test leaves it alone and relies on it to
    // raise a 20-point content height to 32.
    CGSize minimum = absoluteMinimumSize;
    // Mutable because the override that counts is const.
    mutable int preferredReads = 0;

    // Counts calls made by the base, so a rise means the cached size was missing or had been
    // dropped.
    CGSize preferredContentViewSize() const override {
        ++preferredReads;
        return preferred;
    }
    CGSize minimumSize() const override { return minimum; }
};

// The order of the two subviews matters, since later siblings draw above earlier ones: the
// background has to stay at index 0.
TEST(LumoControlTests, ANewControlIsAButtonElementWithItsTwoViews) {
    auto control = UIKit::make<LumoControl>();
    // An ASSERT, because the next two lines index into the list.
    ASSERT_EQ(control->subviews().size(), 2u);
    EXPECT_EQ(control->subviews()[0], control->backgroundView());
    EXPECT_EQ(control->subviews()[1], control->contentView()) << "content above background";
    // With interaction off, hit testing passes over both views, so touches land on the control
    // itself.
    EXPECT_FALSE(control->backgroundView()->isUserInteractionEnabled());
    EXPECT_FALSE(control->contentView()->isUserInteractionEnabled());
    EXPECT_EQ(control->frame(), CGRect::zero());
    EXPECT_TRUE(control->isAccessibilityElement());
    EXPECT_EQ(control->accessibilityTraits(), UIAccessibilityTraits::button());
    EXPECT_FALSE(control->accessibilityLabel().has_value()) << "nothing applied at creation";
    // 750 is well above the usual view default of 250, so the control resists being stretched past
    // its content on both axes.
    for (auto axis : {UIKit::UILayoutConstraintAxis::horizontal, UIKit::UILayoutConstraintAxis::vertical})
        EXPECT_EQ(control->contentHuggingPriority(axis).rawValue, 750);
    EXPECT_EQ(control->preferredContentViewInsets(), NSDirectionalEdgeInsets::zero());
    EXPECT_FALSE(control->label().value(UIControlState::normal()).has_value());
}

// Expected size is content plus the insets of that axis, then raised to the minimum. Insets are
// given as top, leading, bottom, trailing. For "content and insets" the width is 60 + 16 + 16 = 92
// and the height 20 + 8 + 8 = 36. With insets of -8 the width is 60 - 16 = 44, while the height 20
// - 16 = 4 is lifted to 32. In the NaN row the finite 4 still counts, giving 24 before the minimum
// applies.
TEST(LumoControlTests, SizeIsContentPlusInsetsNeverBelowTheMinimum) {
    struct Case {
        const char* name;
        CGSize preferred;
        NSDirectionalEdgeInsets insets;
        CGSize minimum;
        CGSize expected;
    };
    const Case cases[] = {
        {"defaults", {10, 10}, {}, {32, 32}, {32, 32}},
        {"content and insets", {60, 20}, {8, 16, 8, 16}, {32, 32}, {92, 36}},
        {"uneven insets only sum", {60, 20}, {0, 30, 16, 2}, {32, 32}, {92, 36}},
        {"a larger minimum", {60, 20}, {}, {44, 44}, {60, 44}},
        {"negative insets shrink, the minimum holds", {60, 20}, {-8, -8, -8, -8}, {32, 32}, {44, 32}},
        {"no rounding", {60.25, 33.3}, {0.5, 0, 0, 0}, {32, 32}, {60.25, 33.8}},
        {"NaN insets count as 0", {60, 20}, {nan, nan, 4, nan}, {32, 32}, {60, 32}},
        {"infinite insets count as 0",
         {60, 40},
         {std::numeric_limits<double>::infinity(), 0, 0, -std::numeric_limits<double>::infinity()},
         {32, 32},
         {60, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto control = UIKit::make<ProbeControl>();
        control->preferred = c.preferred;
        control->minimum = c.minimum;
        // All three inputs are in place before the first size read, since that read fills the
        // cache.
        control->setPreferredContentViewInsets(c.insets);
        const CGSize size = control->intrinsicContentSize();
        // Compared with a tolerance of a few units in the last place, because sums such as 33.3 +
        // 0.5 need not equal the literal 33.8 bit for bit.
        EXPECT_DOUBLE_EQ(size.width, c.expected.width);
        EXPECT_DOUBLE_EQ(size.height, c.expected.height);
        // Covers a proposal that is too small, one larger on a single axis, and one with negative
        // and NaN parts, which would spoil the result if it entered the arithmetic.
        for (const CGSize proposal : {CGSize{0, 0}, CGSize{1000, 5}, CGSize{-3, nan}})
            EXPECT_EQ(control->sizeThatFits(proposal), size) << "the proposal is ignored";
    }
}

// Content goes into the bounds minus the insets, is clipped to that area and then aligned in it.
// In a 100 by 50 control, centred 10 by 10 content starts at (100 - 10) / 2 = 45 and (50 - 10) / 2
// = 20. Insets {2, 4, 6, 12} leave 84 by 42, starting at x = 4 left to right and at x = 12 right
// to left, where leading and trailing trade sides. With 80 on both sides the edges fall at 80 and
// 20, so the standardized area starts at x = 20.
TEST(LumoControlTests, ContentFramesByAlignmentAndDirection) {
    struct Case {
        const char* name;
        CGSize preferred;
        NSDirectionalEdgeInsets insets;
        HAlign horizontal;
        VAlign vertical;
        bool rightToLeft;
        CGRect expected;
    };
    const Case cases[] = {
        {"centred", {10, 10}, {}, HAlign::center, VAlign::center, false, {45, 20, 10, 10}},
        {"left", {10, 10}, {}, HAlign::left, VAlign::center, false, {0, 20, 10, 10}},
        {"right", {10, 10}, {}, HAlign::right, VAlign::center, false, {90, 20, 10, 10}},
        {"fill across", {10, 10}, {}, HAlign::fill, VAlign::center, false, {0, 20, 100, 10}},
        {"top", {10, 10}, {}, HAlign::center, VAlign::top, false, {45, 0, 10, 10}},
        {"bottom", {10, 10}, {}, HAlign::center, VAlign::bottom, false, {45, 40, 10, 10}},
        {"fill down", {10, 10}, {}, HAlign::center, VAlign::fill, false, {45, 0, 10, 50}},
        {"leading is left in LTR", {10, 10}, {}, HAlign::leading, VAlign::center, false, {0, 20, 10, 10}},
        {"leading is right in RTL", {10, 10}, {}, HAlign::leading, VAlign::center, true, {90, 20, 10, 10}},
        {"insets LTR", {10, 10}, {2, 4, 6, 12}, HAlign::fill, VAlign::fill, false, {4, 2, 84, 42}},
        {"insets swap in RTL", {10, 10}, {2, 4, 6, 12}, HAlign::fill, VAlign::fill, true, {12, 2, 84, 42}},
        {"left alignment in RTL meets the trailing inset", {10, 10}, {0, 4, 0, 12}, HAlign::left, VAlign::top, true,
         {12, 0, 10, 10}},
        {"clipped to the area, bottom edge on the area's", {200, 80}, {8, 8, 8, 8}, HAlign::center, VAlign::bottom,
         false, {8, 8, 84, 34}},
        {"clipped and centred", {200, 80}, {8, 16, 8, 16}, HAlign::center, VAlign::center, false, {16, 8, 68, 34}},
        {"negative insets reach outside the bounds", {200, 80}, {-5, -5, -5, -5}, HAlign::center, VAlign::center,
         false, {-5, -5, 110, 60}},
        // The area is standardized: its left edge is where its right inset ends.
        {"insets larger than the bounds", {10, 10}, {0, 80, 0, 80}, HAlign::left, VAlign::top, false, {20, 0, 10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto control = UIKit::make<ProbeControl>();
        control->preferred = c.preferred;
        control->setPreferredContentViewInsets(c.insets);
        control->setContentHorizontalAlignment(c.horizontal);
        control->setContentVerticalAlignment(c.vertical);
        // Rows without the flag keep the default attribute and rely on it resolving to left to
        // right.
        if (c.rightToLeft) control->setSemanticContentAttribute(UIKit::UISemanticContentAttribute::forceRightToLeft);
        // The origin is deliberately not zero: child frames are relative to the control's bounds,
        // so 20 and 30 must not show up in the expected values.
        control->setFrame({20, 30, 100, 50});
        control->layoutIfNeeded();
        EXPECT_EQ(control->contentView()->frame(), c.expected);
        // The background covers the full bounds whatever the insets and alignment are.
        EXPECT_EQ(control->backgroundView()->frame(), (CGRect{0, 0, 100, 50}));
    }
}

// Follows one control through the life of its cached size. The steps build on each other, and
// preferredReads is a running total that is not reset in between.
TEST(LumoControlTests, ThePreferredSizeIsMeasuredOnceUntilInvalidated) {
    auto control = UIKit::make<ProbeControl>();
    control->preferred = {60, 20};
    control->setFrame({0, 0, 100, 40});
    EXPECT_EQ(control->intrinsicContentSize(), (CGSize{60, 32}));
    // Two further size queries and a layout pass all need the content size; the count below shows
    // that they share the first measurement.
    control->intrinsicContentSize();
    control->sizeThatFits({10, 10});
    control->layoutIfNeeded();
    EXPECT_EQ(control->preferredReads, 1);

    // New content is not seen until the subclass invalidates.
    control->preferred = {80, 40};
    // Insets are not part of the cached value, so they take effect at once with the old content:
    // 60 + 2 = 62 wide, and 20 + 2 = 22 high, raised to 32.
    control->setPreferredContentViewInsets({1, 1, 1, 1});
    EXPECT_EQ(control->intrinsicContentSize(), (CGSize{62, 32}));
    EXPECT_EQ(control->preferredReads, 1);

    // Flushes the layout still pending from the inset change. Without this, needsLayout() could be
    // true below for the wrong reason.
    control->layoutIfNeeded();
    control->invalidatePreferredContentViewSize();
    EXPECT_TRUE(control->needsLayout());
    EXPECT_EQ(control->intrinsicContentSize(), (CGSize{82, 42}));
    EXPECT_EQ(control->preferredReads, 2);
    control->layoutIfNeeded();
    // The frame is still 100 by 40, so insets of 1 leave 98 by 38 at (1, 1). The new 80 by 40
    // content is clipped to a height of 38 and centred across: 1 + (98 - 80) / 2 = 10.
    EXPECT_EQ(control->contentView()->frame(), (CGRect{10, 1, 80, 38}));
    EXPECT_EQ(control->preferredReads, 2);
}

// The constraints fix only the position, so width and height must come from the intrinsic size.
TEST(LumoControlTests, AutoLayoutSizesTheControlFromItsContent) {
    auto window = UIKit::make<UIKit::UIWindow>(CGRect{0, 0, 320, 480});
    auto control = UIKit::make<ProbeControl>();
    control->preferred = {60, 20};
    control->setPreferredContentViewInsets({8, 16, 8, 16});
    // Left on, the view's frame would be turned into constraints of its own that compete with the
    // intrinsic size.
    control->setTranslatesAutoresizingMaskIntoConstraints(false);
    window->addSubview(control);
    UIKit::NSLayoutConstraint::activate({control->leadingAnchor()->constraintEqualTo(window->leadingAnchor()),
                                         control->topAnchor()->constraintEqualTo(window->topAnchor())});
    window->layoutIfNeeded();
    EXPECT_EQ(control->frame(), (CGRect{0, 0, 92, 36}));
    EXPECT_EQ(control->contentView()->frame(), (CGRect{16, 8, 60, 20}));

    control->preferred = {100, 30};
    // Has to reach Auto Layout as well as the control's own cache; otherwise the window would keep
    // the old 92 by 36. The new size is 100 + 32 = 132 by 30 + 16 = 46.
    control->invalidatePreferredContentViewSize();
    window->layoutIfNeeded();
    EXPECT_EQ(control->frame(), (CGRect{0, 0, 132, 46}));
    EXPECT_EQ(control->contentView()->frame(), (CGRect{16, 8, 100, 30}));
}

// Width and height are checked separately, width first, and exactly 32 passes. The too-small
// minimum is still used as given: 10 by 10 content with a minimum of {0, -4} stays 10 by 10.
TEST(LumoControlTests, AMinimumBelow32Asserts) {
    struct Case {
        CGSize minimum;
        std::vector<std::string> messages;
        CGSize size;
    };
    const Case cases[] = {
        {{20, 40}, {"minimumSize specified a width value of '20.0' which is too small"}, {20, 40}},
        {{32, 31.5}, {"minimumSize specified a height value of '31.5' which is too small"}, {32, 31.5}},
        {{0, -4},
         {"minimumSize specified a width value of '0.0' which is too small",
          "minimumSize specified a height value of '-4.0' which is too small"},
         {10, 10}},
        {{32, 32}, {}, {32, 32}},
    };
    for (const auto& c : cases) {
        auto control = UIKit::make<ProbeControl>();
        control->minimum = c.minimum;
        // Must exist before the size is read, since that read raises the assertions. Being local
        // to the row, it starts out empty for the next one.
        Base::Testing::AssertionRecorder recorder;
        EXPECT_EQ(control->intrinsicContentSize(), c.size) << "the computation goes on with the given minimum";
#ifndef NDEBUG
        EXPECT_EQ(recorder.messages(), c.messages);
#else
        // Release builds record no messages, yet the size expected above is the same.
        EXPECT_TRUE(recorder.messages().empty());
#endif
    }
}

TEST(LumoControlTests, AccessibilityTraitsFollowTheState) {
    auto control = UIKit::make<LumoControl>();
    const auto button = UIAccessibilityTraits::button();
    const auto selected = UIAccessibilityTraits::selected();
    const auto notEnabled = UIAccessibilityTraits::notEnabled();
    struct Step {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*apply)(LumoControl&);
        UIAccessibilityTraits expected;
    };
    const Step steps[] = {
        {"selected", [](LumoControl& c) { c.setSelected(true); }, button | selected},
        {"highlighted too", [](LumoControl& c) { c.setHighlighted(true); }, button | selected},
        {"disabled too", [](LumoControl& c) { c.setEnabled(false); }, button | selected | notEnabled},
        {"deselected", [](LumoControl& c) { c.setSelected(false); }, button | notEnabled},
        {"enabled", [](LumoControl& c) { c.setEnabled(true); }, button},
        {"unhighlighted", [](LumoControl& c) { c.setHighlighted(false); }, button},
    };
    // One control runs through the whole list, so each expected value includes what earlier steps
    // left behind. Reordering or removing a row changes the rows after it. Highlighting adds no
    // trait.
    for (const auto& step : steps) {
        step.apply(*control);
        EXPECT_EQ(control->accessibilityTraits(), step.expected) << step.name;
    }

    // Traits set from outside stay; a write of the current value updates nothing.
    control->setAccessibilityTraits(button | UIAccessibilityTraits::header() | selected);
    // The control is already unselected, so this write changes no state and the selected trait set
    // from outside survives.
    control->setSelected(false);
    EXPECT_EQ(control->accessibilityTraits(), button | UIAccessibilityTraits::header() | selected);
    // A real state change brings both state traits in line: notEnabled is added, and selected goes
    // because the control is not selected. The header trait is not tied to a state and remains.
    control->setEnabled(false);
    EXPECT_EQ(control->accessibilityTraits(), button | UIAccessibilityTraits::header() | notEnabled);
}

TEST(LumoControlTests, TheAccessibilityLabelFollowsTheLabelUnlessPinned) {
    auto control = UIKit::make<LumoControl>();
    LumoControl::LabelStore label(std::optional<std::string>("Save"));
    // A separate entry for the selected state, which takes the place of the normal value while the
    // control is selected.
    label.setValue("Saved", UIControlState::selected());
    control->setLabel(label);
    EXPECT_EQ(control->accessibilityLabel(), "Save");
    control->setSelected(true);
    EXPECT_EQ(control->accessibilityLabel(), "Saved");
    // An entry holding no value differs from a missing entry: it does not fall back to "Save".
    control->modifyLabel([](LumoControl::LabelStore& store) { store.setValue(std::nullopt, UIControlState::selected()); });
    EXPECT_FALSE(control->accessibilityLabel().has_value()) << "an entry holding no value clears it";

    // Pinned from outside: state and label changes leave it.
    control->setAccessibilityLabel("Bookmark");
    control->setSelected(false);
    control->setLabel(LumoControl::LabelStore(std::optional<std::string>("Other")));
    control->setEnabled(false);
    EXPECT_EQ(control->accessibilityLabel(), "Bookmark");

    // No value: back to the label of the current state (disabled falls back to normal).
    control->setAccessibilityLabel(std::nullopt);
    // This is the label set while "Bookmark" was pinned, so the stored label kept changing
    // underneath and unpinning reads its present value.
    EXPECT_EQ(control->accessibilityLabel(), "Other");
    control->setLabel(LumoControl::LabelStore());
    EXPECT_FALSE(control->accessibilityLabel().has_value());
}

TEST(LumoControlTests, OddLabelTextsPassThroughUnchanged) {
    std::string long_(5000, 'a');
    // Ends the long text with a four-byte UTF-8 sequence, which a cut at a byte limit could split.
    long_ += "\xF0\x9F\xA5\x98";
    // A surrogate written as UTF-8 bytes is ill-formed, so a step that validated or repaired the
    // text would show up as a difference.
    const std::string unpaired = std::string("x") + "\xED\xB0\x80" + "y";
    for (const auto& text : {long_, unpaired, std::string()}) {
        auto control = UIKit::make<LumoControl>();
        control->setLabel(LumoControl::LabelStore(std::optional<std::string>(text)));
        // Comparing the optional with a string also requires that a value is present, so the empty
        // text must arrive as an empty label and not as no label.
        EXPECT_EQ(control->accessibilityLabel(), text);
        EXPECT_EQ(control->intrinsicContentSize(), (CGSize{32, 32})) << "the base does not measure its label";
    }
}

} // namespace
} // namespace LumoCore
