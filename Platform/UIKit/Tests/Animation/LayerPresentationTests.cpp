/*
 * Checks what a layer shows while an animation runs, against a model value that is already at its
 * end. The tests start an animation with UIView::animate, move the clock with pass and read one
 * LayerPresentation at several times, so its getters have to follow the clock and not keep the
 * values from when it was made.
 */
#include "Platform/UIKit/Animation/LayerPresentation.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/Tests/Animation/AnimationTestSupport.hpp"

#include <gtest/gtest.h>

namespace {

using CoreGraphics::CGRect;
using UIKit::LayerPresentation;
using UIKit::UIView;
using Options = UIKit::UIView::AnimationOptions;

using LayerPresentationTests = UIKit::Testing::AnimationTest;

TEST_F(LayerPresentationTests, AnAnimatedValueShowsItsPaceOnTheClockThenTheModel) {
    struct Case {
        const char* name;
        Options options;
        double delay;
        // The alpha shown a quarter, half and three quarters of the way through a second.
        double quarter, half, threeQuarters;
    };
    const Case cases[] = {
        {"linear", Options::curveLinear(), 0, 0.25, 0.5, 0.75},
        // Slow at both ends, symmetric about the middle.
        {"ease in and out", Options::curveEaseInOut(), 0, 0.1291, 0.5, 0.8709},
        {"ease in", Options::curveEaseIn(), 0, 0.0935, 0.3154, 0.6219},
        // A delay shows the start value until the animation begins.
        {"delayed", Options::curveLinear(), 0.5, 0, 0, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left the model at 1, so it goes back to 0 here, outside a block, where
        // the write animates nothing.
        view->setAlpha(0);
        UIView::animate(1, c.delay, c.options, [&] { view->setAlpha(1); }, nullptr);
        const LayerPresentation shown(view->layer());
        EXPECT_DOUBLE_EQ(view->alpha(), 1) << "the model is at the end at once";
        EXPECT_FLOAT_EQ(shown.opacity(), 0);
        pass(0.25);
        EXPECT_NEAR(shown.opacity(), c.quarter, 1e-3);
        pass(0.25);
        EXPECT_NEAR(shown.opacity(), c.half, 1e-3);
        pass(0.25);
        EXPECT_NEAR(shown.opacity(), c.threeQuarters, 1e-3);
        // Brings the total to 1 + delay seconds, when the animation ends: 1.5 for the delayed
        // case, which at 0.75 had shown 0.75 - 0.5 = 0.25.
        pass(0.25 + c.delay);
        EXPECT_FLOAT_EQ(shown.opacity(), 1);
        EXPECT_TRUE(view->layer().animationKeys().empty());
    }
}

TEST_F(LayerPresentationTests, AFrameInTheWindowFollowsEveryMovingLayerAbove) {
    window->setHidden(false);
    auto child = UIKit::make<UIView>(CGRect{10, 10, 20, 20});
    view->addSubview(child);
    view->setAlpha(0.5);
    UIView::animate(1, 0, Options::curveLinear(), [&] {
        view->setFrame({100, 200, 100, 50});
        child->setFrame({30, 10, 40, 20});
        child->setBackgroundColor(UIKit::UIColor::make(1, 0, 0, 1));
    }, nullptr);
    pass(0.5);
    const LayerPresentation shown(child->layer());
    EXPECT_EQ(shown.frame(), (CGRect{20, 10, 30, 20}));
    // The parent, on its way from the origin to {100, 200}, is at {50, 100} half way, so the
    // child's {20, 10} lands at 50 + 20 = 70 and 100 + 10 = 110.
    EXPECT_EQ(shown.frameInWindow(), (CGRect{70, 110, 30, 20}));
    EXPECT_FLOAT_EQ(shown.visibleOpacity(), 0.5f);
    ASSERT_NE(shown.backgroundColor(), nullptr);
    // Each component moves on its own, from 0, 0, 0, 0 to 1, 0, 0, 1.
    EXPECT_EQ(*shown.backgroundColor()->components(), (std::array<CoreGraphics::CGFloat, 4>{0.5, 0, 0, 0.5}))
        << "from none (clear) half way to red";
    view->setHidden(true);
    EXPECT_FLOAT_EQ(shown.visibleOpacity(), 0);
    pass(0.5);
    EXPECT_EQ(shown.frameInWindow(), child->convert(child->bounds(), nullptr));
}

} // namespace
