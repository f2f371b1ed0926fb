/*
 * Checks how a navigation bar sizes and places a custom title view, for views that get their size
 * from an intrinsic size, from inner constraints or from their frame. One shared check compares
 * window coordinates, and it is repeated after extra layout passes, a rotation and a push with its
 * pop, in both layout directions. A separate test counts layout passes, to show that a bar pass
 * which changes nothing does not lay the title view out again.
 */
#include "Platform/UIKit/Bars/UINavigationBar.hpp"
#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/Bars/UINavigationItem.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/Tests/Controllers/Support/ControllerTest.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

using ControllerTesting::ControllerTest;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using UIKit::make;
using UIKit::UINavigationBar;
using UIKit::UINavigationController;
using UIKit::UIView;

// Knows its own size.
class IntrinsicTitleView : public UIView {
public:
    CGSize intrinsicContentSize() const override { return {120, 30}; }
};

// Sized by the constraints of the label it holds; with a zero frame it takes its new
// superview's bounds when it moves, as the app's own title view does.
class ConstrainedTitleView : public UIView {
public:
    // Starting from a zero frame is what makes willMoveToSuperview below take over the superview's
    // bounds.
    ConstrainedTitleView() : UIView(CGRect::zero()) {}

    void willMoveToSuperview(const std::shared_ptr<UIView>& newSuperview) override {
        UIView::willMoveToSuperview(newSuperview);
        // If the superview's bounds are still zero, the frame stays zero and the next move tries
        // again. Once it is non-zero, later moves leave it alone.
        if (frame() == CGRect::zero()) setFrame(newSuperview ? newSuperview->bounds() : CGRect::zero());
    }

    std::shared_ptr<UIKit::UILabel> label = make<UIKit::UILabel>();

protected:
    // The label comes from a member initializer, so it exists by the time this runs.
    void setUp() override {
        UIView::setUp();
        label->setText("Saved recipes");
        // Otherwise the label's autoresizing mask would be turned into constraints of its own,
        // which would compete with the ones activated below.
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(label);
        // Leading and trailing tie the view's width to the label's text width. Vertically there is
        // only a centre, so the label does not dictate the view's height.
        UIKit::NSLayoutConstraint::activate({
            label->leadingAnchor()->constraintEqualTo(leadingAnchor()),
            label->trailingAnchor()->constraintEqualTo(trailingAnchor()),
            label->centerYAnchor()->constraintEqualTo(centerYAnchor()),
        });
    }
};

// Sized by its frame; counts its layout passes.
class CountingTitleView : public UIView {
public:
    using UIView::UIView;
    void layoutSubviews() override {
        UIView::layoutSubviews();
        ++passes;
    }
    // Raised at the end of each layoutSubviews call; tests compare it with an earlier reading.
    int passes = 0;
};

class NavigationTitleViewTests : public ControllerTest {
protected:
    // A null target converts to window coordinates, which makes the bar, the title view and its
    // content comparable although they sit at different depths.
    CGRect inWindow(const UIView& view) const { return view.convert(view.bounds(), nullptr); }

    // The title view shows, at the width it asks for within the space, centred in the bar's row.
    void expectCentred(const UINavigationController& navigation, const UIView& titleView, double width) {
        const auto& bar = *navigation.navigationBar();
        const CGRect shown = inWindow(titleView);
        const CGRect row = inWindow(bar);
        // A failure here leaves only this helper, not the calling test; the positions below mean
        // little for a view outside the bar.
        ASSERT_TRUE(titleView.isDescendant(bar)) << "the title view is in the bar";
        EXPECT_DOUBLE_EQ(shown.size.width, width);
        EXPECT_GT(shown.size.height, 0);
        EXPECT_LE(shown.size.height, UINavigationBar::rowHeight);
        EXPECT_DOUBLE_EQ(shown.midX(), row.midX());
        // Measured from the bar's top by half a row and not from the bar's own middle, so the
        // check also holds for a bar taller than one row.
        EXPECT_DOUBLE_EQ(shown.midY(), row.minY() + UINavigationBar::rowHeight / 2);
        // What it holds is laid out in the size it shows at.
        for (const auto& content : titleView.subviews()) {
            // Only a title view with subviews gets this check, which here means the constrained
            // one: its label must share the view's centre line and fill its width.
            const CGRect inside = inWindow(*content);
            EXPECT_DOUBLE_EQ(inside.midY(), shown.midY()) << "its content is centred in it";
            EXPECT_DOUBLE_EQ(inside.size.width, shown.size.width);
        }
    }
};

// Runs each kind of title view in both directions through the same four stages. The cases hold
// factories, so every run gets a new view and carries no frame over from an earlier one.
TEST_F(NavigationTitleViewTests, ARootScreensTitleViewIsSizedAndCentredOnEveryPass) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<UIView>()> make;
        // The width it shows at in a bar of the given width.
        std::function<double(const UIView&, double barWidth)> width;
    };
    // The space lost at both ends. A 400-wide view is cut to 375 minus this in portrait; in a
    // 667-wide bar it gets its 400 back as long as the margins take no more than 267.
    const double margins = 2 * UINavigationBar::edgeMargin;
    const Case cases[] = {
        {"an intrinsic size", [] { return make<IntrinsicTitleView>(); }, [](const UIView&, double) { return 120.0; }},
        {"constraints, adopting its superview's zero bounds", [] { return make<ConstrainedTitleView>(); },
         [](const UIView& view, double) {
             // The cast relies on this case's own factory having made a ConstrainedTitleView, so
             // the two functions must be changed together.
             return static_cast<const ConstrainedTitleView&>(view).label->intrinsicContentSize().width;
         }},
        // Wider than a portrait bar's space: clamped there, its own width again where it fits.
        {"its frame", [] { return make<UIView>(CGRect{0, 0, 400, 30}); },
         [=](const UIView&, double barWidth) { return std::min(400.0, barWidth - margins); }},
    };
    for (const bool rightToLeft : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (rightToLeft ? ", right to left" : ", left to right"));
            auto root = controller("Root");
            const auto titleView = c.make();
            root->navigationItem()->setTitleView(titleView);
            auto navigation = make<UINavigationController>(root);
            auto window = show(navigation);
            if (rightToLeft) {
                // The direction changes after the first display, so the right-to-left run also
                // checks that the bar adapts a title view it has already placed.
                UIKit::UITraitCollection traits;
                traits.layoutDirection = UIKit::UITraitEnvironmentLayoutDirection::rightToLeft;
                UIKit::Testing::setTraits(*window, traits);
                Dispatch::MainQueue::drain();
            }
            {
                SCOPED_TRACE("shown");
                expectCentred(*navigation, *titleView, c.width(*titleView, 375));
            }
            {
                SCOPED_TRACE("after more passes");
                // Forces another bar pass with nothing changed: a size derived from the previous
                // result and not from the view's own wish would drift here.
                navigation->navigationBar()->setNeedsLayout();
                Dispatch::MainQueue::drain();
                expectCentred(*navigation, *titleView, c.width(*titleView, 375));
            }
            {
                SCOPED_TRACE("rotated");
                // Going wide and back catches a clamped width being mistaken for the wanted one:
                // the 400-wide view would then stay narrow at 667.
                UIKit::Testing::setSize(*window, {667, 375});
                Dispatch::MainQueue::drain();
                expectCentred(*navigation, *titleView, c.width(*titleView, 667));
                UIKit::Testing::setSize(*window, {375, 667});
                Dispatch::MainQueue::drain();
                expectCentred(*navigation, *titleView, c.width(*titleView, 375));
            }
            {
                SCOPED_TRACE("after a push and a pop");
                auto next = controller("Next");
                navigation->pushViewController(next, true);
                pass(UINavigationController::transitionDuration);
                // The same view object must leave the bar here and return at full size after the
                // pop.
                EXPECT_EQ(titleView->superview(), nullptr) << "the pushed screen's bar shows its own title";
                navigation->popViewController(true);
                pass(UINavigationController::transitionDuration);
                expectCentred(*navigation, *titleView, c.width(*titleView, 375));
            }
        }
    }
}

// Guards against a bar that sets off a new layout of the title view on each of its own passes,
// even when size and position stay the same.
TEST_F(NavigationTitleViewTests, ABarPassThatChangesNothingLeavesAFrameSizedTitleViewsLayoutAlone) {
    auto root = controller("Root");
    const auto titleView = make<CountingTitleView>(CGRect{0, 0, 200, 30});
    root->navigationItem()->setTitleView(titleView);
    auto navigation = make<UINavigationController>(root);
    auto window = show(navigation);
    // Taken after the first display, whose number of passes does not matter; only the growth from
    // here on counts.
    const int passes = titleView->passes;
    for (int i = 0; i < 3; ++i) {
        navigation->navigationBar()->setNeedsLayout();
        // Lays out at once, so the loop makes three separate bar passes and not one merged pass.
        navigation->navigationBar()->layoutIfNeeded();
    }
    EXPECT_EQ(titleView->passes, passes);
    expectCentred(*navigation, *titleView, 200);
}

} // namespace
