/*
 * Lays out stack views in a window and compares the arranged views' frames with positions worked
 * out by hand. Fixture builds a constrained stack with three views of known intrinsic size, and
 * its laidOut method runs the layout and returns the frames as rows that read the same for both
 * axes. The parameterized suite uses this to check alignments and distributions from one table of
 * numbers. The remaining tests change one property at a time, such as spacing, hiding, margins or
 * direction, and the last one builds its own stack to check membership and content-derived size.
 */
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Tests/Layout/Support/SizedView.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/StackView/UIStackView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using UIKit::NSLayoutConstraint;
using UIKit::UILayoutConstraintAxis;
using UIKit::UILayoutPriority;
using UIKit::UIStackView;
using UIKit::UIView;
using UIKit::make;
using UIKit::Testing::SizedView;
using Alignment = UIStackView::Alignment;
using Distribution = UIStackView::Distribution;

// A stack pinned at (0, 0) of a window, 300 long on its axis and 100 across, holding three views
// whose intrinsic sizes are (along, across) 50 x 20, 80 x 40 and 30 x 60; the third hugs least.
struct Fixture {
    std::shared_ptr<UIKit::UIWindow> window = make<UIKit::UIWindow>(CGRect{0, 0, 400, 400});
    std::shared_ptr<UIStackView> stack = make<UIStackView>();
    std::vector<std::shared_ptr<SizedView>> views;

    explicit Fixture(UILayoutConstraintAxis axis, bool rightToLeft = false) {
        // Set on the window before the stack joins it, so the stack is laid out right to left from
        // its first pass.
        if (rightToLeft) {
            auto traits = window->environmentTraits();
            traits.layoutDirection = UIKit::UITraitEnvironmentLayoutDirection::rightToLeft;
            window->setEnvironmentTraits(traits);
        }
        const bool horizontal = axis == UILayoutConstraintAxis::horizontal;
        stack->setAxis(axis);
        stack->setSpacing(10);
        window->addSubview(stack);
        stack->setTranslatesAutoresizingMaskIntoConstraints(false);
        // In right-to-left layout the leading edge is the window's right one. The expected numbers
        // still hold, because the arranged views' frames are measured inside the stack.
        NSLayoutConstraint::activate({stack->leadingAnchor()->constraintEqualTo(window->leadingAnchor()),
                                      stack->topAnchor()->constraintEqualTo(window->topAnchor()),
                                      stack->widthAnchor()->constraintEqualToConstant(horizontal ? 300 : 100),
                                      stack->heightAnchor()->constraintEqualToConstant(horizontal ? 100 : 300)});
        // Swapping width and height for the vertical axis keeps the (along, across) numbers the
        // same, so one set of expectations can serve both axes.
        for (auto [along, across] : {std::pair{50, 20}, std::pair{80, 40}, std::pair{30, 60}}) {
            auto view = make<SizedView>(horizontal ? CGSize{CGFloat(along), CGFloat(across)}
                                                   : CGSize{CGFloat(across), CGFloat(along)});
            stack->addArrangedSubview(view);
            views.push_back(view);
        }
        // Marks the view that takes the extra length. With equal priorities nothing would settle
        // which of the three stretches, and the expected frames would not be unique.
        views[2]->setContentHuggingPriority(UILayoutPriority(200), axis);
    }

    // Each arranged view's frame in the stack, in the form (along position, along size, across
    // position, across size).
    std::vector<std::vector<CGFloat>> laidOut() {
        // Lays out first, so a test can change the stack and call this again for current frames.
        // Rows follow the order in which the views were created, and a hidden view keeps its row.
        window->layoutIfNeeded();
        std::vector<std::vector<CGFloat>> result;
        const bool horizontal = stack->axis() == UILayoutConstraintAxis::horizontal;
        for (const auto& view : views) {
            const CGRect f = view->frame();
            result.push_back(horizontal ? std::vector<CGFloat>{f.origin.x, f.size.width, f.origin.y, f.size.height}
                                        : std::vector<CGFloat>{f.origin.y, f.size.height, f.origin.x, f.size.width});
        }
        return result;
    }
};

struct ArrangementCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the suite and made
    // of letters, digits or underscores.
    std::string name;
    UILayoutConstraintAxis axis;
    Alignment alignment;
    Distribution distribution;
    // One row per view in the column order of laidOut; a row of fewer than four numbers would be
    // read past its end.
    std::vector<std::vector<CGFloat>> expected;
};

class Arrangements : public testing::TestWithParam<ArrangementCase> {};

TEST_P(Arrangements, PlaceTheViewsByHand) {
    Fixture fixture(GetParam().axis);
    fixture.stack->setAlignment(GetParam().alignment);
    fixture.stack->setDistribution(GetParam().distribution);
    const auto frames = fixture.laidOut();
    for (size_t i = 0; i < frames.size(); ++i) {
        // Compared with a tolerance because fillEqually gives thirds, which have no exact binary
        // form.
        for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(frames[i][k], GetParam().expected[i][k], 1e-6) << i << "," << k;
    }
}

constexpr auto H = UILayoutConstraintAxis::horizontal;
constexpr auto V = UILayoutConstraintAxis::vertical;
// Fill: 160 of content + 20 of spacing leave 120 for the view that hugs least.
const std::vector<CGFloat> fillA{0, 50}, fillB{60, 80}, fillC{150, 150};

// Joins the fixed along-axis result of a fill distribution with the (position, size) pairs that an
// alignment gives across the stack.
std::vector<std::vector<CGFloat>> across(std::vector<CGFloat> a, std::vector<CGFloat> b, std::vector<CGFloat> c) {
    return {{fillA[0], fillA[1], a[0], a[1]}, {fillB[0], fillB[1], b[0], b[1]}, {fillC[0], fillC[1], c[0], c[1]}};
}

INSTANTIATE_TEST_SUITE_P(
    StackView, Arrangements,
    testing::Values(
        ArrangementCase{"HorizontalFill", H, Alignment::fill, Distribution::fill, across({0, 100}, {0, 100}, {0, 100})},
        ArrangementCase{"HorizontalTop", H, Alignment::top, Distribution::fill, across({0, 20}, {0, 40}, {0, 60})},
        ArrangementCase{"HorizontalCenter", H, Alignment::center, Distribution::fill, across({40, 20}, {30, 40}, {20, 60})},
        ArrangementCase{"HorizontalBottom", H, Alignment::bottom, Distribution::fill, across({80, 20}, {60, 40}, {40, 60})},
        ArrangementCase{"VerticalFill", V, Alignment::fill, Distribution::fill, across({0, 100}, {0, 100}, {0, 100})},
        ArrangementCase{"VerticalLeading", V, Alignment::leading, Distribution::fill, across({0, 20}, {0, 40}, {0, 60})},
        ArrangementCase{"VerticalCenter", V, Alignment::center, Distribution::fill, across({40, 20}, {30, 40}, {20, 60})},
        ArrangementCase{"VerticalTrailing", V, Alignment::trailing, Distribution::fill, across({80, 20}, {60, 40}, {40, 60})},
        // (300 - 20) / 3 each.
        ArrangementCase{"HorizontalFillEqually", H, Alignment::top, Distribution::fillEqually,
                        {{0, 280.0 / 3, 0, 20}, {280.0 / 3 + 10, 280.0 / 3, 0, 40}, {560.0 / 3 + 20, 280.0 / 3, 0, 60}}},
        ArrangementCase{"VerticalFillEqually", V, Alignment::fill, Distribution::fillEqually,
                        {{0, 280.0 / 3, 0, 100}, {280.0 / 3 + 10, 280.0 / 3, 0, 100}, {560.0 / 3 + 20, 280.0 / 3, 0, 100}}},
        // Intrinsic sizes kept; the 140 left over split into two equal gaps.
        ArrangementCase{"HorizontalEqualSpacing", H, Alignment::top, Distribution::equalSpacing,
                        {{0, 50, 0, 20}, {120, 80, 0, 40}, {270, 30, 0, 60}}},
        ArrangementCase{"VerticalEqualSpacing", V, Alignment::leading, Distribution::equalSpacing,
                        {{0, 50, 0, 20}, {120, 80, 0, 40}, {270, 30, 0, 60}}}),
    [](const testing::TestParamInfo<ArrangementCase>& param) { return param.param.name; });

TEST(StackView, CustomSpacingAfterAView) {
    Fixture fixture(H);
    fixture.stack->setCustomSpacing(25, fixture.views[0]);
    EXPECT_EQ(fixture.stack->customSpacing(fixture.views[0]), 25);
    // A view without its own value reports the sentinel, not the stack's spacing of 10.
    EXPECT_EQ(fixture.stack->customSpacing(fixture.views[1]), UIStackView::spacingUseDefault);
    const auto frames = fixture.laidOut();
    // The second view starts at 50 + 25 = 75 and the third at 75 + 80 + 10 = 165, which leaves it
    // 300 - 165 = 135.
    EXPECT_EQ(frames[1][0], 75);
    EXPECT_EQ(frames[2][0], 165);
    EXPECT_EQ(frames[2][1], 135);
}

TEST(StackView, HiddenViewsTakeNoSpaceUntilShown) {
    Fixture fixture(H);
    fixture.views[1]->setHidden(true);
    auto frames = fixture.laidOut();
    EXPECT_EQ(frames[0][0], 0);
    EXPECT_EQ(frames[1][1], 0) << "the hidden view collapses";
    EXPECT_EQ(frames[2][0], 60) << "one spacing only, no gap for the hidden view";
    // The third view also takes over the hidden one's length and spacing: 300 - 50 - 10 = 240.
    EXPECT_EQ(frames[2][1], 240);

    fixture.views[1]->setHidden(false);
    frames = fixture.laidOut();
    EXPECT_EQ(frames[1], (std::vector<CGFloat>{60, 80, 0, 100}));
    EXPECT_EQ(frames[2][0], 150);
}

TEST(StackView, LayoutMarginsRelativeArrangement) {
    Fixture fixture(H);
    // The order is top, leading, bottom, trailing. The first view therefore starts at 7 along and
    // 5 down with a height of 100 - 5 - 15 = 80, and the last one ends at 300 - 3 = 297.
    fixture.stack->setDirectionalLayoutMargins({5, 7, 15, 3});
    fixture.stack->setLayoutMarginsRelativeArrangement(true);
    const auto frames = fixture.laidOut();
    EXPECT_EQ(frames[0], (std::vector<CGFloat>{7, 50, 5, 80}));
    EXPECT_EQ(frames[2][0] + frames[2][1], 297);
}

TEST(StackView, RightToLeftRunsFromTheRight) {
    Fixture fixture(H, /*rightToLeft=*/true);
    const auto frames = fixture.laidOut();
    // Positions count down from 300: 300 - 50 = 250, then 250 - 10 - 80 = 160. The third view
    // fills what remains, from 0 to 150.
    EXPECT_EQ(frames[0][0], 250) << "the first arranged view sits at the right edge";
    EXPECT_EQ(frames[1][0], 160);
    EXPECT_EQ(frames[2][0], 0);
    EXPECT_EQ(frames[2][1], 150);

    Fixture vertical(V, /*rightToLeft=*/true);
    vertical.stack->setAlignment(Alignment::leading);
    // The second view is 40 across, so it starts at 100 - 40 = 60.
    EXPECT_EQ(vertical.laidOut()[1][2], 60) << "leading alignment hugs the right edge";
}

TEST(StackView, ArrangedViewsComeAndGo) {
    auto a = make<SizedView>(CGSize{40, 10});
    auto b = make<SizedView>(CGSize{60, 10});
    auto stack = make<UIStackView>(std::vector<std::shared_ptr<UIView>>{a, b});
    auto root = make<UIView>(CGRect{0, 0, 300, 100});
    root->addSubview(stack);
    EXPECT_EQ(stack->subviews().size(), 2u);
    EXPECT_FALSE(a->translatesAutoresizingMaskIntoConstraints());

    auto c = make<SizedView>(CGSize{20, 10});
    stack->insertArrangedSubview(c, 0);
    EXPECT_EQ(stack->arrangedSubviews(), (std::vector<std::shared_ptr<UIView>>{c, a, b}));
    // The stack's size comes from its content when nothing else decides it.
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->layoutIfNeeded();
    // No spacing was set, so the width is 20 + 40 + 60 = 120, and a starts where c ends, at 20.
    EXPECT_EQ(stack->frame().size, (CGSize{120, 10}));
    EXPECT_EQ(a->frame().origin.x, 20);

    // Leaving the arrangement and leaving the view tree are separate: c stays a subview but no
    // longer counts towards the size, while b, taken out of the tree, drops out of the arrangement
    // as well. Only a's 40 points remain.
    stack->removeArrangedSubview(c);
    EXPECT_EQ(c->superview(), stack) << "still a subview";
    b->removeFromSuperview();
    EXPECT_EQ(stack->arrangedSubviews(), (std::vector<std::shared_ptr<UIView>>{a}));
    root->layoutIfNeeded();
    EXPECT_EQ(stack->frame().size.width, 40);
}

} // namespace
