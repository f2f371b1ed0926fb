/*
 * Checks how the bar's background views change when another screen is shown. The tests show a
 * first screen, push, pop or swipe, and read the backgrounds back: two while a slide runs, the
 * outgoing one first and the incoming one last, and one once it is over. Letting the transition's
 * duration pass separates the checks of a running slide from those at rest. The view's own
 * transform already holds the end value during a slide, so start values come from an animation
 * log, which must exist before the push or pop it is asked about.
 */
#include "TesselAppBase/Main/Navigation/NavigationBar.hpp"

#include "Platform/UIKit/Animation/AnimationValue.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerTransitionCoordinator.hpp"
#include "Platform/UIKit/Testing/AnimationLog.hpp"
#include "Platform/UIKit/Testing/NavigationTesting.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/View/AppearanceSemanticContentAttribute.hpp"
#include "TesselAppBase/Tests/Navigation/Support/NavigationTest.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using CoreGraphics::CGAffineTransform;
using NavigationTesting::Style;
using UIKit::UINavigationController;

// Reduces a transform to its horizontal offset, the part the slide checks compare. Other changes,
// such as scaling, show up only in the isIdentity checks.
CoreGraphics::CGFloat translationOf(const CGAffineTransform& transform) { return transform.tx; }

// The horizontal translation the view's latest "transform" animation started from.
std::optional<CoreGraphics::CGFloat> startOf(const UIKit::Testing::AnimationLog& log, const UIKit::UIView& view) {
    // No record means no transform animation was logged for this view, which the callers see as an
    // empty optional. Compared with a number it is unequal, so the expectation fails instead of
    // reading a made-up 0.
    const auto* record = log.find(view, "transform");
    if (!record) return std::nullopt;
    // The variant is held in a local because get_if returns a pointer into it, which has to stay
    // valid until tx has been read.
    const auto from = record->from();
    if (const auto* transform = std::get_if<CGAffineTransform>(&from)) return translationOf(*transform);
    return std::nullopt;
}

// Adds one thing to the shared fixture: the layout direction, which a test may force, is put back
// after each test.
class NavigationBarTests : public NavigationTesting::NavigationTest {
protected:
    void TearDown() override {
        // The attribute is set by a free function and not on a view of the test, so a forced
        // right-to-left value would otherwise carry over into the next test. Doing it here also
        // covers a test body that a failed ASSERT left early.
        UIKit::setAppearanceSemanticContentAttribute(UIKit::UISemanticContentAttribute::unspecified);
        NavigationTest::TearDown();
    }
};

// The bar keeps its backgrounds at the back from its own layout pass; a pass must leave it laid
// out, or every later pass in the window lays it out again.
TEST_F(NavigationBarTests, ALayoutPassLeavesTheBarLaidOut) {
    show(screen("A"));
    // Marks the bar dirty first, so that the pass has work to do. Without this the flag could be
    // false merely because nothing had asked for layout.
    bar().setNeedsLayout();
    window->layoutIfNeeded();
    EXPECT_FALSE(bar().needsLayout());

    // The second check falls in the middle of an animated push, since no time passes between the
    // push and the layout pass.
    navigation->pushViewController(screen("B", Style::gradient), true);
    window->layoutIfNeeded();
    EXPECT_FALSE(bar().needsLayout());
}

// A coordinator whose transition has ended takes no more animations: the style changes at once
// and no incoming background is left behind.
TEST_F(NavigationBarTests, ATransitionThatHasEndedChangesTheStyleAtOnce) {
    show(screen("A"));
    navigation->pushViewController(screen("B"), true);
    // Taken while the push is running and kept beyond its end, which gives the test a coordinator
    // that is non-null but finished.
    const auto ended = navigation->transitionCoordinator();
    ASSERT_TRUE(ended);
    pass(1);
    // One background before the direct call, so that finding one afterwards shows the call left no
    // second one behind.
    ASSERT_EQ(backgrounds().size(), 1u);

    // The call asks for animation and passes a coordinator, so only the coordinator's ended state
    // can account for an immediate change.
    bar().pushNewBackground(Style::gradient, true, ended);
    const auto shown = backgrounds();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->style(), Style::gradient);
}

TEST_F(NavigationBarTests, BackgroundsSlideWithPushAndPopInEitherDirection) {
    struct Case {
        const char* name;
        bool rightToLeft;
        // The sign of "towards the trailing edge".
        double trailing;
    };
    // The same checks run in both directions, with trailing flipping each sign. For a bar 375
    // wide, a push starts the new background at 375 and sends the old one to -375; right to left,
    // the two values are -375 and 375.
    for (const Case& c : {Case{"left to right", false, 1}, Case{"right to left", true, -1}}) {
        SCOPED_TRACE(c.name);
        // Has to be in force before the controller's view loads, because the view keeps the
        // direction it finds at that moment.
        UIKit::setAppearanceSemanticContentAttribute(c.rightToLeft ? UIKit::UISemanticContentAttribute::forceRightToLeft
                                                                   : UIKit::UISemanticContentAttribute::unspecified);
        show(screen("A"));
        const double width = bar().frame().size.width;
        // Created after the first screen is shown, so that the log holds nothing from that
        // display.
        UIKit::Testing::AnimationLog animations;

        navigation->pushViewController(screen("B", Style::gradient), true);
        auto shown = backgrounds();
        ASSERT_EQ(shown.size(), 2u) << "the incoming background joins the current one";
        EXPECT_EQ(shown[0]->style(), Style::opaque);
        EXPECT_EQ(shown[1]->style(), Style::gradient);
        EXPECT_EQ(shown[1]->frame().size.width, width);
        EXPECT_EQ(startOf(animations, *shown[1]), c.trailing * width)
            << "the new one comes in from the trailing edge";
        // The property holds the resting value while the slide is still running; the offset it
        // started from exists only in the log.
        EXPECT_TRUE(shown[1]->transform().isIdentity());
        EXPECT_EQ(translationOf(shown[0]->transform()), -c.trailing * width) << "the old one leaves by the leading edge";

        pass(UINavigationController::transitionDuration);
        shown = backgrounds();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->style(), Style::gradient);
        EXPECT_TRUE(shown[0]->transform().isIdentity());

        // Drops the push's records, so that the start value read below can only come from the pop.
        animations.clear();
        navigation->popViewController(true);
        shown = backgrounds();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1]->style(), Style::opaque);
        EXPECT_EQ(startOf(animations, *shown[1]), -c.trailing * width)
            << "popping, the new one comes in from the leading edge";
        // The reverse of the push: the leaving background goes out by the trailing edge, at 375
        // for a bar of that width read left to right.
        EXPECT_EQ(translationOf(shown[0]->transform()), c.trailing * width);
        pass(UINavigationController::transitionDuration);
        shown = backgrounds();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->style(), Style::opaque);
        EXPECT_TRUE(shown[0]->transform().isIdentity());
        // Releases this round's window before the next direction is forced, so the second round
        // does not run beside the views of the first.
        window.reset();
        pass(1);
    }
}

TEST_F(NavigationBarTests, AnInteractivePopFollowsTheFingerAndACancelKeepsTheOldStyle) {
    show(screen("A", Style::clear));
    // Pushed without animation, so the dimmed style can be checked straight away with no time
    // passing.
    navigation->pushViewController(screen("B", Style::statusBarDimmed), false);
    ASSERT_EQ(backgrounds().at(0)->style(), Style::statusBarDimmed);

    // The arguments decide the outcome on release: 0.2 with 1.0 is cancelled here, while 0.8 with
    // 0.3 further down completes the pop.
    UIKit::Testing::beginSwipeBack(*window, 0.2, 1.0);
    // The swipe is still open at this point, so both backgrounds exist, the last one already in
    // the style of the screen below.
    ASSERT_EQ(backgrounds().size(), 2u);
    EXPECT_EQ(backgrounds()[1]->style(), Style::clear);
    UIKit::Testing::endSwipeBack(*window);
    pass(UINavigationController::transitionDuration);
    ASSERT_EQ(navigation->viewControllers().size(), 2u) << "a short slow drag is cancelled";
    auto shown = backgrounds();
    ASSERT_EQ(shown.size(), 1u) << "no transition view is left";
    EXPECT_EQ(shown[0]->style(), Style::statusBarDimmed);
    // The drag had moved this background, so a cancel has to bring it back to rest as well as keep
    // its style.
    EXPECT_TRUE(shown[0]->transform().isIdentity());

    UIKit::Testing::swipeBack(*window, 0.8, 0.3);
    pass(UINavigationController::transitionDuration);
    ASSERT_EQ(navigation->viewControllers().size(), 1u);
    shown = backgrounds();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->style(), Style::clear);
}

// Drives the bar alone from a plain navigation controller, as NavigationController does but
// without its own return to the staying screen's look after a cancel.
class BarDriver : public UIKit::UINavigationControllerDelegate {
public:
    void navigationControllerWillShow(UINavigationController& navigation, UIKit::UIViewController& shown, bool animated) override {
        // The cast is unchecked: the driver may serve only controllers created with
        // TesselAppBase::NavigationBar as their bar class.
        auto& bar = static_cast<TesselAppBase::NavigationBar&>(*navigation.navigationBar());
        const Style style = TesselAppBase::preferredNavigationBarBackgroundStyle(shown);
        const auto coordinator = shown.transitionCoordinator();
        const auto& stack = navigation.viewControllers();
        const auto from = coordinator ? coordinator->viewController(UIKit::UITransitionContextViewControllerKey::from) : nullptr;
        // Tells a pop from a push by whether the screen being left is still on the stack. Going
        // back from A, B leaves A alone, so B is not found and the pop path runs. Pushing B onto A
        // leaves A, B, so A is found and the push path runs. Without a coordinator there is no
        // such screen, and the push path is taken.
        if (from && std::find(stack.begin(), stack.end(), from) == stack.end()) {
            bar.popToBackgroundWith(style, animated, coordinator);
        } else {
            bar.pushNewBackground(style, animated, coordinator);
        }
    }
};

TEST_F(NavigationBarTests, ACancelledTransitionLeavesTheBarAsItWas) {
    auto plain = UIKit::make<UINavigationController>(UINavigationController::navigationBarClass<TesselAppBase::NavigationBar>(),
                                                     nullptr);
    // Held in a local so that the driver lives as long as the test, since a UIKit controller does
    // not own its delegate.
    auto driver = std::make_shared<BarDriver>();
    // Set before the controller has any screen, so that the driver is there for the first one
    // shown.
    plain->setDelegate(driver);
    plain->setViewControllers({screen("A", Style::clear)}, false);
    window = UIKit::Testing::showInWindow(plain);
    auto& plainBar = static_cast<TesselAppBase::NavigationBar&>(*plain->navigationBar());
    const auto backgroundsOfPlain = [&] {
        std::vector<std::shared_ptr<TesselAppBase::NavigationBarBackgroundView>> found;
        // The first subview of the bar is the container of the backgrounds. This walks the plain
        // controller's bar, because the fixture's own helper is not given this controller.
        for (const auto& view : plainBar.subviews().at(0)->subviews()) {
            // A subview of another type is kept as a null entry and still counts, so a leftover
            // view would fail the size checks.
            found.push_back(std::dynamic_pointer_cast<TesselAppBase::NavigationBarBackgroundView>(view));
        }
        return found;
    };
    plain->pushViewController(screen("B", Style::gradient), true);
    pass(UINavigationController::transitionDuration);
    ASSERT_EQ(backgroundsOfPlain().at(0)->style(), Style::gradient);

    UIKit::Testing::beginSwipeBack(*window, 0.2, 1.0);
    EXPECT_EQ(backgroundsOfPlain().size(), 2u);
    UIKit::Testing::endSwipeBack(*window);
    pass(UINavigationController::transitionDuration);
    // Two controllers confirm that the swipe was cancelled; after a completed pop the checks below
    // would describe the wrong case.
    ASSERT_EQ(plain->viewControllers().size(), 2u);
    const auto shown = backgroundsOfPlain();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->style(), Style::gradient) << "the old style, at rest";
    EXPECT_TRUE(shown[0]->transform().isIdentity());
}

// Equal styles must not be taken as a reason to skip the slide: two backgrounds are expected
// during the push even though they look the same.
TEST_F(NavigationBarTests, TheSameStyleStillSlides) {
    show(screen("A", Style::gradient));
    navigation->pushViewController(screen("B", Style::gradient), true);
    const auto shown = backgrounds();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->style(), shown[1]->style());
    pass(UINavigationController::transitionDuration);
    EXPECT_EQ(backgrounds().size(), 1u);
    EXPECT_EQ(backgrounds()[0]->style(), Style::gradient);
}

TEST_F(NavigationBarTests, WhileTheBarMovesTheStyleChangesAtOnce) {
    show(screen("A"));
    const CoreGraphics::CGPoint center = bar().center();
    // Changing the center animates the layer's position. No time passes before the push, so this
    // animation of one second is still running when the bar is asked to change style.
    UIKit::UIView::animate(1, [&] { bar().setCenter({center.x, center.y + 20}); });
    navigation->pushViewController(screen("B", Style::clear), true);
    const auto shown = backgrounds();
    ASSERT_EQ(shown.size(), 1u) << "no slide while a \"position\" animation runs";
    EXPECT_EQ(shown[0]->style(), Style::clear);
}

TEST_F(NavigationBarTests, WithoutACoordinatorOrAnimationTheStyleIsSetAtOnce) {
    show(screen("A"));
    UIKit::Testing::AnimationLog animations;
    // Animation is requested but there is no coordinator to run it alongside, so the style has to
    // change within the call; the pop call below follows the same rule.
    bar().pushNewBackground(Style::gradient, true, nullptr);
    EXPECT_EQ(backgrounds().size(), 1u);
    EXPECT_EQ(backgrounds()[0]->style(), Style::gradient);
    bar().popToBackgroundWith(Style::clear, true, nullptr);
    EXPECT_EQ(backgrounds()[0]->style(), Style::clear);

    // The opposite case: a push through the controller with animation turned off.
    navigation->pushViewController(screen("B", Style::statusBarDimmed), false);
    EXPECT_EQ(backgrounds().size(), 1u);
    EXPECT_EQ(backgrounds()[0]->style(), Style::statusBarDimmed);
    // The log has been running since before the calls, so a null result means no slide was started
    // for the background that remains.
    EXPECT_EQ(animations.find(*backgrounds()[0], "transform"), nullptr);
}

TEST_F(NavigationBarTests, TheBackgroundReachesUpBehindTheStatusBar) {
    show(screen("A"));
    UIKit::Testing::setSafeAreaInsets(*window, {47, 0, 34, 0});
    window->layoutIfNeeded();
    ASSERT_EQ(bar().frame().origin.y, 47);
    const auto& container = bar().subviews().at(0);
    // The frame is in the bar's coordinates. With a top inset of 47 the bar starts at 47, so the
    // container starts at -47 to reach the window's top edge, and it is 47 taller than the bar.
    // For a bar 44 high that makes 91.
    EXPECT_EQ(container->frame(), (CoreGraphics::CGRect{0, -47, bar().frame().size.width, 47 + bar().frame().size.height}));
    EXPECT_EQ(backgrounds().at(0)->frame().size, container->frame().size);
    EXPECT_FALSE(container->isUserInteractionEnabled());
    // A zPosition below the default of 0 draws the container behind its siblings whatever their
    // order among the subviews.
    EXPECT_EQ(container->layer().zPosition(), -1);

    // A second inset shows that the offset is worked out again on layout: it has to become -20 and
    // not stay at -47.
    UIKit::Testing::setSafeAreaInsets(*window, {20, 0, 0, 0});
    window->layoutIfNeeded();
    EXPECT_EQ(bar().subviews().at(0)->frame().origin.y, -20);
}

} // namespace
