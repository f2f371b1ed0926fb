/*
 * Lays out small view trees and compares the solved frames with numbers worked out by hand, to pin
 * how a view's intrinsic size competes with its constraints. Sizes come from stub views whose
 * intrinsic size the test sets, so no font measurement enters the results. The tests build a tree,
 * call layoutIfNeeded on the root and then read frames; a change to a priority, size or constant
 * shows in the frames after the next such call. Row supplies the two-view arrangement for the
 * tests where neighbours compete for width.
 */
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Tests/Layout/Support/SizedView.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using UIKit::NSLayoutConstraint;
using UIKit::UILayoutConstraintAxis;
using UIKit::UILayoutPriority;
using UIKit::UIView;
using UIKit::make;
using UIKit::Testing::SizedView;
using UIKit::Testing::WrappingTextView;

// Two text-like views side by side across a 320-point root: root | 0 a 0 b 0 | root.
struct Row {
    std::shared_ptr<UIView> root = make<UIView>(CGRect{0, 0, 320, 100});
    std::shared_ptr<SizedView> a;
    std::shared_ptr<SizedView> b;
    Row(CGSize sizeA, CGSize sizeB) : a(make<SizedView>(sizeA)), b(make<SizedView>(sizeB)) {
        // Both views must be in root before their constraints are activated, because UIKit
        // requires the two items of a constraint to share an ancestor.
        for (const auto& view : {a, b}) {
            root->addSubview(view);
            // Left on, the autoresizing mask would become constraints of its own that compete with
            // the ones made here.
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
            view->topAnchor()->constraintEqualTo(root->topAnchor())->setActive(true);
        }
        // These three equalities fix the sum of the two widths at 320 but not the split, which is
        // left to the hugging and compression priorities. No height is constrained, so heights
        // come from the intrinsic sizes.
        NSLayoutConstraint::activate({a->leadingAnchor()->constraintEqualTo(root->leadingAnchor()),
                                      b->leadingAnchor()->constraintEqualTo(a->trailingAnchor()),
                                      b->trailingAnchor()->constraintEqualTo(root->trailingAnchor())});
    }
};

TEST(IntrinsicSize, ARequiredWidthSqueezesTextBelowItsWidth) {
    auto root = make<UIView>(CGRect{0, 0, 320, 100});
    auto label = make<SizedView>(CGSize{200, 20});
    root->addSubview(label);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The width of 120 is required, so it wins over the optional compression resistance that
    // defends the intrinsic 200.
    NSLayoutConstraint::activate({label->leadingAnchor()->constraintEqualTo(root->leadingAnchor()),
                                  label->topAnchor()->constraintEqualTo(root->topAnchor()),
                                  label->widthAnchor()->constraintEqualToConstant(120)});
    root->layoutIfNeeded();
    EXPECT_EQ(label->frame(), (CGRect{0, 0, 120, 20})) << "width squeezed, height from the intrinsic size";
}

TEST(IntrinsicSize, TheLowerHuggingNeighbourStretches) {
    // The intrinsic widths add up to 150, so 170 points are left over and one view has to stretch.
    // At 249 b hugs less than a, whose priority is untouched, and grows to 50 + 170 = 220.
    Row row({100, 20}, {50, 20});
    row.b->setContentHuggingPriority(UILayoutPriority(249), UILayoutConstraintAxis::horizontal);
    row.root->layoutIfNeeded();
    EXPECT_EQ(row.a->frame(), (CGRect{0, 0, 100, 20}));
    EXPECT_EQ(row.b->frame(), (CGRect{100, 0, 220, 20}));

    // Swapping the priorities swaps who stretches, without new constraints from the caller.
    row.b->setContentHuggingPriority(UILayoutPriority(251), UILayoutConstraintAxis::horizontal);
    row.root->layoutIfNeeded();
    // Now b keeps its 50 and a takes 320 - 50 = 270.
    EXPECT_EQ(row.a->frame(), (CGRect{0, 0, 270, 20}));
}

TEST(IntrinsicSize, TheLowerCompressionResistanceGivesWay) {
    // Here the widths add up to 400, 80 more than root has. The whole shortage falls on a, the
    // view with the lower resistance: 200 - 80 = 120.
    Row row({200, 20}, {200, 20});
    row.a->setContentCompressionResistancePriority(UILayoutPriority(749), UILayoutConstraintAxis::horizontal);
    row.root->layoutIfNeeded();
    EXPECT_EQ(row.a->frame().size.width, 120);
    EXPECT_EQ(row.b->frame(), (CGRect{120, 0, 200, 20}));
}

TEST(IntrinsicSize, InvalidationRereadsTheSize) {
    Row row({100, 20}, {50, 20});
    row.b->setContentHuggingPriority(UILayoutPriority(249), UILayoutConstraintAxis::horizontal);
    row.root->layoutIfNeeded();
    row.a->setIntrinsicSize({150, 30});
    // Checked before the next layout pass, which clears the mark; either view may carry it.
    EXPECT_TRUE(row.root->needsLayout() || row.a->needsLayout());
    row.root->layoutIfNeeded();
    EXPECT_EQ(row.a->frame(), (CGRect{0, 0, 150, 30}));
    EXPECT_EQ(row.b->frame().origin.x, 150);

    // No intrinsic width any more: only the hugging of b remains; a takes what b leaves.
    row.a->setIntrinsicSize({UIView::noIntrinsicMetric, 30});
    row.root->layoutIfNeeded();
    // The sum follows from the required chain alone; the check on b below pins the split, leaving
    // a with 270.
    EXPECT_EQ(row.a->frame().size.width + row.b->frame().size.width, 320);
    EXPECT_EQ(row.b->frame().size.width, 50);
}

TEST(IntrinsicSize, NonFiniteAndNegativeSizesCountAsNoMetric) {
    // The bad value is in the width alone, so the height of 20 must still apply: each axis is
    // judged by itself.
    for (CGSize size : {CGSize{NAN, 20}, CGSize{INFINITY, 20}, CGSize{-5, 20}}) {
        auto root = make<UIView>(CGRect{0, 0, 320, 100});
        auto view = make<SizedView>(size);
        root->addSubview(view);
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        // The upper bound leaves the width open below 300, so the test asks for a finite width and
        // not for a particular one.
        NSLayoutConstraint::activate({view->leadingAnchor()->constraintEqualTo(root->leadingAnchor()),
                                      view->topAnchor()->constraintEqualTo(root->topAnchor()),
                                      view->widthAnchor()->constraintLessThanOrEqualToConstant(300)});
        root->layoutIfNeeded();
        EXPECT_EQ(view->frame().size.height, 20) << size.width;
        EXPECT_TRUE(std::isfinite(view->frame().size.width)) << size.width;
    }
}

TEST(IntrinsicSize, WrappingTextTakesItsHeightForTheSolvedWidth) {
    auto root = make<UIView>(CGRect{0, 0, 320, 480});
    auto text = make<WrappingTextView>(300, 20);
    root->addSubview(text);
    text->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto width = text->widthAnchor()->constraintEqualToConstant(100);
    NSLayoutConstraint::activate({text->leadingAnchor()->constraintEqualTo(root->leadingAnchor()),
                                  text->topAnchor()->constraintEqualTo(root->topAnchor()), width});
    root->layoutIfNeeded();
    EXPECT_EQ(text->frame(), (CGRect{0, 0, 100, 60}));
    // The constraint stays active while its constant changes, so the height must be measured anew
    // without the caller invalidating anything.
    width->setConstant(150);
    root->layoutIfNeeded();
    EXPECT_EQ(text->frame(), (CGRect{0, 0, 150, 40}));
}

} // namespace
