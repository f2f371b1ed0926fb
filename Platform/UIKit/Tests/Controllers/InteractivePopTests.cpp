/*
 * Drives a swipe back through a navigation stack and checks that the screens and an alongside
 * animation stand at the same fraction of the pop as the finger. SetUp builds the stack, and its
 * delegate fades a badge with each transition that has a coordinator. A test pushes a screen,
 * drags, and uses expectAt to compare the shown positions. It then lifts the finger and follows
 * the rest of the slide to its finish or back to its start.
 */
#include "Platform/UIKit/Animation/LayerPresentation.hpp"
#include "Platform/UIKit/Bars/UINavigationBar.hpp"
#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/Controllers/UINavigationControllerDelegate.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerTransitionCoordinator.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/Testing/NavigationTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/Tests/Controllers/Support/ControllerTest.hpp"
#include "Platform/UIKit/View/UITouch.hpp"

#include <gtest/gtest.h>

namespace {

using ControllerTesting::ControllerTest;
using ControllerTesting::Log;
using CoreGraphics::CGRect;
using UIKit::make;
using UIKit::UINavigationController;
using UIKit::UIView;
using UIKit::UIViewController;
using Context = const UIKit::UIViewControllerTransitionCoordinatorContext&;

constexpr double width = 375;
constexpr double duration = UINavigationController::transitionDuration;

// Fades a badge in alongside every transition it is told of; a cancelled one puts it back.
class FadingDelegate : public UIKit::UINavigationControllerDelegate {
public:
    FadingDelegate(std::shared_ptr<UIView> badge, std::shared_ptr<Log> log) : badge_(std::move(badge)), log_(std::move(log)) {}

    void navigationControllerWillShow(UINavigationController&, UIViewController& shown, bool) override {
        const auto coordinator = shown.transitionCoordinator();
        // Without a coordinator there is no transition to join, so the badge keeps its alpha.
        if (!coordinator) return;
        // Set outside the animation, so the fade starts from 0 for a pop as well, although the
        // push left the badge at 1. That makes the badge's alpha equal to the fraction of the
        // transition.
        badge_->setAlpha(0);
        coordinator->animateAlongsideTransition(
            badge_, [badge = badge_](Context) { badge->setAlpha(1); },
            [badge = badge_, log = log_](Context context) {
                // The animation block has already set the alpha to 1, so a cancelled transition
                // needs this to undo it.
                if (context.isCancelled()) badge->setAlpha(0);
                log->push_back(context.isCancelled() ? "cancelled" : "completed");
            });
    }

private:
    std::shared_ptr<UIView> badge_;
    std::shared_ptr<Log> log_;
};

class InteractivePopTests : public ControllerTest {
protected:
    void SetUp() override {
        root = controller("A");
        navigation = make<UINavigationController>(root);
        navigation->setDelegate(delegate);
        window = show(navigation);
        // Added to the window rather than to a screen, so the badge stays put while the screens
        // slide.
        window->addSubview(badge);
    }

    // Where the controller's view shows, in the window.
    static CGRect shown(UIViewController& controller) {
        // Reads the layer as it shows in the middle of an animation, where the view's own frame
        // may already hold the final value.
        return UIKit::LayerPresentation(controller.view()->layer()).frameInWindow();
    }
    float badgeAlpha() const { return UIKit::LayerPresentation(badge->layer()).opacity(); }

    // The screens and the badge as they show at a fraction of the pop from `top` to the root.
    void expectAt(UIViewController& top, double fraction) {
        // At 0.4 the top screen is at 0.4 * 375 = 150, and the root is at -125 * 0.6 = -75. The
        // root travels a third of the width while the top screen travels all of it.
        EXPECT_NEAR(shown(top).minX(), fraction * width, 1e-6) << "the outgoing screen follows the finger";
        EXPECT_NEAR(shown(*root).minX(), -width / 3 * (1 - fraction), 1e-6) << "the incoming one comes out from under it";
        EXPECT_DOUBLE_EQ(shown(top).size.width, width);
        EXPECT_NEAR(badgeAlpha(), fraction, 1e-6) << "an alongside animation is at the same fraction";
    }

    void moveFingerTo(double fraction, double afterSeconds) {
        // Needs a touch in progress, as left by beginSwipeBack. The y is kept and the time counts
        // on from the touch's own timestamp; a fraction of 0.6 puts the finger at x = 4 + 225 =
        // 229.
        const auto touch = UIKit::Testing::activeTouch(*window);
        ASSERT_NE(touch, nullptr);
        const auto at = touch->location(nullptr);
        UIKit::Testing::touchMove(*window, {4 + fraction * width, at.y}, touch->timestamp() + afterSeconds);
    }

    std::shared_ptr<UIView> badge = make<UIView>(CGRect{10, 600, 20, 20});
    // What the coordinator's completions heard.
    std::shared_ptr<Log> ends = std::make_shared<Log>();
    // Has to be declared after badge and ends: members are initialised in the order of their
    // declaration, and this one copies both pointers.
    std::shared_ptr<FadingDelegate> delegate = std::make_shared<FadingDelegate>(badge, ends);
    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<UIKit::UIWindow> window;
};

TEST_F(InteractivePopTests, TheScreensAndAlongsideAnimationsFollowTheFingerAndFinishFromThere) {
    auto pushed = controller("B");
    navigation->pushViewController(pushed, true);
    // The push has to be over before the swipe starts. Its own completion also writes to ends,
    // which is why that is cleared next.
    pass(duration);
    ends->clear();
    ASSERT_EQ(badgeAlpha(), 1);

    UIKit::Testing::beginSwipeBack(*window, 0.4, 0.4);
    {
        SCOPED_TRACE("dragged to 40%");
        expectAt(*pushed, 0.4);
    }
    // The finger is still down, so the transition must not run on by itself.
    pass(1);
    {
        SCOPED_TRACE("the finger rests: time changes nothing");
        expectAt(*pushed, 0.4);
    }
    moveFingerTo(0.6, 0.1);
    {
        SCOPED_TRACE("dragged on to 60%");
        expectAt(*pushed, 0.6);
    }

    // Released past half way: the rest of the slide, from 60%, in the time left of it.
    UIKit::Testing::endSwipeBack(*window);
    // 40% of the way is left and takes 40% of the time. Half of that adds 0.2 to the 0.6 reached,
    // hence the 0.8 below.
    const double rest = 0.4 * duration;
    pass(rest / 2);
    {
        SCOPED_TRACE("half way through the rest");
        expectAt(*pushed, 0.8);
        EXPECT_TRUE(ends->empty());
    }
    pass(rest / 2);
    // The completion is heard once, and not before the slide has ended.
    EXPECT_EQ(*ends, (Log{"completed"}));
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_EQ(pushed->view()->superview(), nullptr);
    EXPECT_EQ(shown(*root).minX(), 0);
    EXPECT_EQ(shown(*root), root->view()->convert(root->view()->bounds(), nullptr)) << "at rest, as its model";
    EXPECT_EQ(badgeAlpha(), 1);
}

TEST_F(InteractivePopTests, ASwipeLiftedEarlyRunsBackToTheStartAndIsCancelled) {
    auto pushed = controller("B");
    navigation->pushViewController(pushed, true);
    pass(duration);
    // Kept to compare with where the screen ends up after the cancelled swipe.
    const CGRect rest = shown(*pushed);
    ends->clear();

    // A short slow drag.
    UIKit::Testing::beginSwipeBack(*window, 0.3, 1.0);
    {
        SCOPED_TRACE("dragged to 30%");
        expectAt(*pushed, 0.3);
    }
    UIKit::Testing::endSwipeBack(*window);
    // The way back is as long as the drag, 30% of the duration, so half of it leaves the screens
    // at 0.15.
    const double back = 0.3 * duration;
    pass(back / 2);
    {
        SCOPED_TRACE("half way back");
        expectAt(*pushed, 0.15);
        EXPECT_TRUE(ends->empty());
    }
    pass(back / 2);
    EXPECT_EQ(*ends, (Log{"cancelled"}));
    // The pop did not happen: the pushed screen is still on top, and the root's view has been
    // taken out again.
    EXPECT_EQ(navigation->topViewController(), pushed);
    EXPECT_EQ(shown(*pushed), rest) << "the screen that stayed is where it was";
    EXPECT_EQ(pushed->view()->frame(), pushed->view()->layer().frame()) << "and its model agrees";
    EXPECT_EQ(root->view()->superview(), nullptr);
    EXPECT_EQ(badgeAlpha(), 0) << "the cancelled completion put the badge back";

    // The stack works as before: a second swipe pops.
    UIKit::Testing::swipeBack(*window, 0.8, 0.3);
    pass(duration);
    EXPECT_EQ(navigation->topViewController(), root);
}

} // namespace
