#include "Platform/UIKit/Testing/Snapshot.hpp"

#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Testing/ScreenReading.hpp"
#include "Platform/UIKit/Tests/Animation/AnimationTestSupport.hpp"
#include "Platform/UIKit/Tests/Drawing/DrawingTestSupport.hpp"

#include <gtest/gtest.h>

namespace {

using Options = UIKit::UIView::AnimationOptions;
using SnapshotTests = UIKit::Testing::AnimationTest;

// A snapshot and the colour at a point show a view where an animation in flight has it, in the
// look it has there, as a person sees it; the model's values show once the animation ends.
TEST_F(SnapshotTests, AViewMidAnimationShowsWhereAndAsItIsSeen) {
    window->makeKeyAndVisible();
    view->setBackgroundColor(UIKit::UIColor::make(1, 0, 0, 1));
    UIKit::UIView::animate(1, 0, Options::curveLinear(), [&] {
        view->setFrame({200, 0, 100, 50});
        view->setAlpha(0.5);
    }, nullptr);
    pass(0.5);

    const auto at = [&](double x, double y) {
        return UIKit::Testing::snapshot(*window)->cgImage()->pixel(std::size_t(x), std::size_t(y));
    };
    // Half way: from x 100 to 200, at three quarters of its opacity.
    EXPECT_EQ(at(50, 25), UIKitTests::transparent);
    EXPECT_TRUE(UIKitTests::near(at(150, 25), {255, 0, 0, 191}, 1)) << at(150, 25);
    EXPECT_EQ(at(250, 25), UIKitTests::transparent) << "not yet where the model is";
    EXPECT_TRUE(UIKitTests::near(UIKit::Testing::colorAt(*window, {150, 25}), {255, 0, 0, 191}, 1));

    pass(0.5);
    EXPECT_EQ(at(150, 25), UIKitTests::transparent);
    EXPECT_TRUE(UIKitTests::near(at(250, 25), {255, 0, 0, 128}, 1));
}

} // namespace
