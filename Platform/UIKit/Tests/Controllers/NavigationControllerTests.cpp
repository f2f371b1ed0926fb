/*
 * Drives a navigation controller inside a test window and checks its stack, its bars and the order
 * of its callbacks. The screens and the recording delegate write into one shared log, so a single
 * comparison covers how their calls interleave. Time moves by a manual clock: a test starts a
 * transition, reads what happened at once, then passes the transition's duration and reads the
 * rest. Swipes and taps are simulated on the window, and refused calls are checked through
 * captured log messages. Logs are cleared between phases, so an expected list holds just the calls
 * of its own phase.
 */
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/UIKit/Bars/UINavigationBar.hpp"
#include "Platform/UIKit/Bars/UIToolbar.hpp"
#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/Bars/UINavigationItem.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerAnimatedTransitioning.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerContextTransitioning.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerTransitionCoordinator.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/Testing/NavigationTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/Tests/Controllers/Support/ControllerTest.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ControllerTesting::ControllerTest;
using ControllerTesting::Log;
using ControllerTesting::RecordingController;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using UIKit::make;
using UIKit::UINavigationController;
using UIKit::UINavigationControllerOperation;
using UIKit::UIViewController;
using UIKit::UIViewControllerTransitionCoordinatorContext;
using Context = const UIViewControllerTransitionCoordinatorContext&;

// Gives the first word of the entries in asked; a value other than push or pop reads "none".
std::string nameOf(UINavigationControllerOperation operation) {
    switch (operation) {
    case UINavigationControllerOperation::push: return "push";
    case UINavigationControllerOperation::pop: return "pop";
    default: return "none";
    }
}

// Writes the delegate's calls into the controllers' log, naming controllers by title.
class RecordingDelegate : public UIKit::UINavigationControllerDelegate {
public:
    // The fixture hands over the log its controllers write to, which is what puts "willShow B" in
    // its true place among lines such as "A.willDisappear".
    explicit RecordingDelegate(std::shared_ptr<Log> log) : log_(std::move(log)) {}

    // The entry is written before the hook runs, so whatever the hook logs or triggers comes after
    // "willShow". An untitled controller shows up as "?".
    void navigationControllerWillShow(UINavigationController& navigation, UIViewController& controller, bool) override {
        log_->push_back("willShow " + controller.title().value_or("?"));
        if (onWillShow) onWillShow(navigation, controller);
    }
    void navigationControllerDidShow(UINavigationController&, UIViewController& controller, bool) override {
        log_->push_back("didShow " + controller.title().value_or("?"));
    }
    // Records the question even when the answer is null, so asked also lists transitions that fall
    // back to the platform's own slide. A push of B over A reads "push A -> B"; a missing side
    // reads "none".
    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> navigationControllerAnimationControllerFor(
        UINavigationController&, UINavigationControllerOperation operation, const std::shared_ptr<UIViewController>& from,
        const std::shared_ptr<UIViewController>& to) override {
        asked.push_back(nameOf(operation) + " " + (from ? from->title().value_or("?") : "none") + " -> " +
                        (to ? to->title().value_or("?") : "none"));
        return animator;
    }
    std::shared_ptr<UIKit::UIViewControllerInteractiveTransitioning> navigationControllerInteractionControllerFor(
        UINavigationController&, const std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning>&) override {
        // The null answer leaves the transition without an interaction controller from the
        // delegate; only the number of requests is of interest.
        ++interactionRequests;
        return nullptr;
    }

    std::vector<std::string> asked;
    // Null until a test sets it, and null means the delegate offers no animation of its own.
    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> animator;
    int interactionRequests = 0;
    // Optional hook for a test to reach the coordinator while a transition is being set up. It
    // stays in place for later transitions too, so a test that moves on to another kind of
    // transition has to clear it.
    std::function<void(UINavigationController&, UIViewController&)> onWillShow;

private:
    std::shared_ptr<Log> log_;
};

// Finishes at once, counting its runs.
class InstantAnimator : public UIKit::UIViewControllerAnimatedTransitioning {
public:
    // The duration is reported but not waited for, since animateTransition completes within its
    // own call.
    double transitionDuration(const std::shared_ptr<UIKit::UIViewControllerContextTransitioning>&) override { return 0.1; }
    void animateTransition(const std::shared_ptr<UIKit::UIViewControllerContextTransitioning>& context) override {
        ++runs;
        // Completion is reported in the same call, so the "did" callbacks are already in the log
        // when the push or pop returns and no clock time has to pass.
        context->completeTransition(!context->transitionWasCancelled());
    }
    int runs = 0;
};

// Counts how often the gesture asks for leave to begin and replies with a fixed answer that the
// test can switch between swipes.
class PopGestureDelegate : public UIKit::UIGestureRecognizerDelegate {
public:
    bool gestureRecognizerShouldBegin(UIKit::UIGestureRecognizer&) override {
        ++asked;
        return answer;
    }
    int asked = 0;
    bool answer = true;
};

// Adds a stack, a recording delegate and a sink for refusal messages to the clock and log of the
// base fixture. The delegate can be built from log in its initializer because base members are
// constructed first.
class NavigationControllerTests : public ControllerTest {
protected:
    // The title repeats the name because the delegate logs titles while the controller logs its
    // name; with both equal, "willShow B" and "B.didLoad" speak of the same screen.
    std::shared_ptr<RecordingController> screen(const std::string& name) {
        auto made = controller(name);
        made->setTitle(name);
        return made;
    }

    // A navigation controller with the root on a shown window, the log cleared.
    std::shared_ptr<UINavigationController> shownStack(const std::shared_ptr<UIViewController>& root) {
        // The delegate is set before showing, so it hears of the root's appearance too, but show()
        // then clears those entries. Both fixture members are replaced on each call, which lets
        // looping tests build a fresh stack per case.
        navigation = make<UINavigationController>(root);
        navigation->setDelegate(delegate);
        window = show(navigation);
        return navigation;
    }

    // Collects the texts logged under the view controller category, in the order the sink returns
    // them; the bad-input test relies on that order when it indexes them.
    std::vector<std::string> refusals() const {
        std::vector<std::string> messages;
        for (const auto& record : logSink.records("UIKit", "ViewControllers")) messages.push_back(record.message);
        return messages;
    }

    Foundation::Testing::RecordingLogSink logSink;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>(log);
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<UIKit::UIWindow> window;
};

// Runs one push and one pop per case, reading the log twice for each: right after the call, then
// once the transition's duration has passed. The animated case must split its callbacks between
// the two readings, the other must have nothing left for the second.
TEST_F(NavigationControllerTests, PushAndPopAnimatedAndNotGiveThePlatformsCallbacks) {
    struct Case {
        bool animated;
        Log afterPush;
        Log afterPushTime;
        Log afterPop;
        Log afterPopTime;
    };
    // In both cases B's view loads before the delegate's willShow, which itself precedes the
    // appearance callbacks, and didShow closes the list. Animated, the three "did" lines wait for
    // the clock; otherwise all seven push lines are there when the call returns.
    const Case cases[] = {
        {true,
         {"B.didLoad", "willShow B", "A.willDisappear(animated)", "B.willAppear(animated)"},
         {"A.didDisappear(animated)", "B.didAppear(animated)", "didShow B"},
         {"willShow A", "B.willDisappear(animated)", "A.willAppear(animated)"},
         {"B.didDisappear(animated)", "A.didAppear(animated)", "didShow A"}},
        {false,
         {"B.didLoad", "willShow B", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear", "didShow B"},
         {},
         {"willShow A", "B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear", "didShow A"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animated ? "animated" : "not animated");
        auto a = screen("A");
        shownStack(a);
        auto b = screen("B");

        navigation->pushViewController(b, c.animated);
        EXPECT_EQ(*log, c.afterPush);
        EXPECT_EQ(navigation->topViewController(), b) << "the stack changes at once";
        log->clear();
        // Exactly the duration must be enough: a completion due any later would leave this reading
        // empty.
        pass(UINavigationController::transitionDuration);
        EXPECT_EQ(*log, c.afterPushTime);
        // Two steps up, because the screen's view sits in a container view that is in turn a child
        // of the navigation controller's view.
        EXPECT_EQ(b->view()->superview()->superview(), navigation->view());
        EXPECT_EQ(a->view()->superview(), nullptr) << "the screen below leaves the tree";
        EXPECT_EQ(b->parent(), navigation);
        EXPECT_EQ(navigation->navigationBar()->topItem(), b->navigationItem());

        log->clear();
        // The popped controller is returned to the caller, and b keeps it alive so that its parent
        // can be checked afterwards.
        EXPECT_EQ(navigation->popViewController(c.animated), b);
        EXPECT_EQ(*log, c.afterPop);
        log->clear();
        pass(UINavigationController::transitionDuration);
        EXPECT_EQ(*log, c.afterPopTime);
        EXPECT_EQ(b->parent(), nullptr);
        EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{a}));
        EXPECT_EQ(navigation->navigationBar()->items().size(), 1u);
        log->clear();
        // Lets go of this case's window before the next case shows its own.
        window.reset();
    }
}

// Follows a root from creation to display: it gets its parent at once, but its view loads only
// when the stack is shown.
TEST_F(NavigationControllerTests, TheRootAppearsWithTheStackAndTheDelegateHearsOfIt) {
    auto a = screen("A");
    navigation = make<UINavigationController>(a);
    navigation->setDelegate(delegate);
    EXPECT_EQ(a->parent(), navigation);
    EXPECT_FALSE(a->isViewLoaded()) << "nothing loads before the stack is shown";
    // Calls the window helper directly because show() would clear the very callbacks compared on
    // the next line.
    window = UIKit::Testing::showInWindow(navigation, {375, 667});
    // The extra parentheses keep the commas of the braced list from being read as separators of
    // macro arguments.
    EXPECT_EQ(*log, (Log{"A.didLoad", "willShow A", "A.willAppear", "A.didAppear", "didShow A"}));
    const CGRect content = a->view()->frame();
    EXPECT_EQ(content.minY(), navigation->navigationBar()->frame().maxY()) << "the screen starts below the bar";
    // The screen reaches down to the window's bottom edge: if the bar ended at 64, for example,
    // the height would have to be 667 - 64 = 603.
    EXPECT_EQ(content.height(), 667 - content.minY());

    navigation->setNavigationBarHidden(true);
    // The new frame is read only after the main queue has run, so that pending layout has been
    // done.
    Dispatch::MainQueue::drain();
    EXPECT_EQ(a->view()->frame(), window->bounds()) << "a hidden bar gives its room to the screen";
    EXPECT_TRUE(navigation->navigationBar()->isHidden());
    EXPECT_TRUE(navigation->isToolbarHidden());
}

// Checks that replacing the stack is treated by its effect on the top screen: a new top is a push,
// an unchanged top is no transition at all. The instant animator lets several transitions follow
// one another without moving the clock.
TEST_F(NavigationControllerTests, SetViewControllersPushesOrPopsAndAsksTheDelegateForTheOperation) {
    auto a = screen("A");
    shownStack(a);
    auto b = screen("B");
    auto c = screen("C");
    auto animator = std::make_shared<InstantAnimator>();
    delegate->animator = animator;

    // C is new to the stack, so this counts as a push from A to C. B goes in between and gets its
    // parent, but has no appearance callbacks and no view yet.
    navigation->setViewControllers({a, b, c}, true);
    EXPECT_EQ(*log, (Log{"C.didLoad", "willShow C", "A.willDisappear(animated)", "C.willAppear(animated)",
                         "A.didDisappear(animated)", "C.didAppear(animated)", "didShow C"}));
    EXPECT_FALSE(b->isViewLoaded()) << "a screen set below the top is not loaded";
    EXPECT_EQ(b->parent(), navigation);
    log->clear();

    navigation->popToRootViewController(true);
    navigation->pushViewController(b, true);
    // The stack is A, B before this call and C, B after it. B stays on top, so nothing animates,
    // yet A must lose its parent and the bar's items must follow.
    navigation->setViewControllers({c, b}, true);
    EXPECT_EQ(delegate->asked, (std::vector<std::string>{"push A -> C", "pop C -> A", "push A -> B"}));
    EXPECT_EQ(animator->runs, 3) << "the top did not change on the last call: no transition";
    // One request for each of the three transitions that ran; the last setViewControllers adds
    // none.
    EXPECT_EQ(delegate->interactionRequests, 3);
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{c, b}));
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(navigation->navigationBar()->items().size(), 2u);

    // Without a delegate's animator, the platform's slide: the new screen comes from the
    // trailing edge.
    delegate->animator.reset();
    auto d = screen("D");
    navigation->pushViewController(d, true);
    // The frame already holds its final value while the layer's animation supplies the movement,
    // so code reading the frame mid-slide sees 0 and not an intermediate position.
    EXPECT_EQ(d->view()->frame().minX(), 0) << "the model value is the end of the slide";
    EXPECT_TRUE(d->view()->layer().animationKeys().size() > 0);
    pass(UINavigationController::transitionDuration);
    // The delegate was asked for this push as well; its null answer is what led to the slide.
    EXPECT_EQ(delegate->asked.back(), "push B -> D");
}

// Checks that a coordinator can be reached from willShow, that its alongside block runs within the
// push call, and that its completion waits for the full duration.
TEST_F(NavigationControllerTests, TheCoordinatorRunsAlongsideBlocksAndCompletionsOnTheClock) {
    auto a = screen("A");
    shownStack(a);
    auto b = screen("B");
    std::vector<std::string> events;
    delegate->onWillShow = [&](UINavigationController& nav, UIViewController& shown) {
        const auto coordinator = shown.transitionCoordinator();
        // A failed ASSERT returns from the lambda only, which here stops the null coordinator from
        // being used; the test body itself goes on.
        ASSERT_NE(coordinator, nullptr);
        EXPECT_EQ(coordinator, nav.transitionCoordinator());
        EXPECT_TRUE(coordinator->isAnimated());
        EXPECT_DOUBLE_EQ(coordinator->transitionDuration(), UINavigationController::transitionDuration);
        coordinator->animate([&](Context) { events.push_back("alongside"); },
                             [&](Context context) { events.push_back(context.isCancelled() ? "cancelled" : "completed"); });
    };
    navigation->pushViewController(b, true);
    EXPECT_EQ(events, (std::vector<std::string>{"alongside"}));
    // Stops 0.01 seconds short of the end, so a completion run too early shows up as a second
    // event; the next pass supplies the missing 0.01.
    pass(UINavigationController::transitionDuration - 0.01);
    EXPECT_EQ(events.size(), 1u) << "the completion waits for the duration";
    pass(0.01);
    EXPECT_EQ(events, (std::vector<std::string>{"alongside", "completed"}));
    // The coordinator belongs to the transition and is gone once that has completed.
    EXPECT_EQ(b->transitionCoordinator(), nullptr);
}

// Holds a swipe midway, checks the state while the finger is down, then releases it and checks
// where the stack settles. The two cases differ in how far and how slowly the drag goes.
TEST_F(NavigationControllerTests, AnInteractivePopFinishesOrIsCancelled) {
    struct Case {
        const char* name;
        double fraction;
        double seconds;
        Log whileDragging;
        Log afterRelease;
        bool popped;
    };
    // A drag of 0.7 finishes the pop, while 0.2 over a whole second is cancelled. On cancelling, A
    // gets a full disappearance and B a full appearance, so that both have balanced callbacks, and
    // no didShow follows. In both cases the coordinator's completion comes before the appearance
    // callbacks.
    const Case cases[] = {
        {"past half way", 0.7, 0.5,
         {"willShow A", "B.willDisappear(animated)", "A.willAppear(animated)"},
         {"completed", "B.didDisappear(animated)", "A.didAppear(animated)", "didShow A"},
         true},
        {"a short slow drag", 0.2, 1.0,
         {"willShow A", "B.willDisappear(animated)", "A.willAppear(animated)"},
         {"cancelled", "A.willDisappear(animated)", "A.didDisappear(animated)", "B.willAppear(animated)",
          "B.didAppear(animated)"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = screen("A");
        shownStack(a);
        auto b = screen("B");
        // Pushed without animation so that no transition is running when the swipe starts.
        navigation->pushViewController(b, false);
        log->clear();
        delegate->onWillShow = [&](UINavigationController&, UIViewController& shown) {
            const auto coordinator = shown.transitionCoordinator();
            ASSERT_NE(coordinator, nullptr);
            EXPECT_TRUE(coordinator->isInteractive());
            // There is no alongside block here, only a completion. It holds its own shared pointer
            // to the log, so it does not depend on the hook still being set when it runs.
            coordinator->animate(nullptr, [log = log](Context context) {
                log->push_back(context.isCancelled() ? "cancelled" : "completed");
            });
        };

        // Leaves the touch down; endSwipeBack lifts it further on. The checks in between therefore
        // see an unfinished pop.
        UIKit::Testing::beginSwipeBack(*window, c.fraction, c.seconds);
        EXPECT_EQ(*log, c.whileDragging);
        EXPECT_EQ(navigation->topViewController(), a) << "the stack is the destination's while dragging";
        // A null result counts as false: the call is turned down and the running pop goes on
        // undisturbed.
        EXPECT_FALSE(navigation->popViewController(true)) << "nothing else happens during the pop";
        log->clear();
        UIKit::Testing::endSwipeBack(*window);
        // After release the views still travel to their end position, so the closing callbacks
        // need clock time.
        pass(UINavigationController::transitionDuration);
        EXPECT_EQ(*log, c.afterRelease);
        EXPECT_EQ(navigation->topViewController(), c.popped ? a : b);
        EXPECT_EQ(navigation->viewControllers().size(), c.popped ? 1u : 2u);
        EXPECT_EQ(b->parent(), c.popped ? nullptr : navigation);
        // The bar has to agree with the stack in both outcomes; after a cancelled pop B's item
        // must be back on top.
        EXPECT_EQ(navigation->navigationBar()->topItem(), (c.popped ? a : b)->navigationItem());
        const auto shown = (c.popped ? a : b)->view();
        EXPECT_EQ(shown->superview()->superview(), navigation->view()) << "the screen that stayed is shown";
        EXPECT_EQ(shown->frame().minX(), 0);
        EXPECT_EQ((c.popped ? b : a)->view()->superview(), nullptr);
        // The hook expects an interactive coordinator. Left in place, it would fail on the next
        // case's root display and plain push, which also call willShow.
        delegate->onWillShow = nullptr;
        log->clear();
        window.reset();
    }
}

// Tries the swipe in the situations where it must do nothing, and after them in one where it must
// pop, so that a gesture that simply does not work cannot pass.
TEST_F(NavigationControllerTests, ThePopGestureAsksItsDelegateAndNeverBeginsAtTheRootOrMidTransition) {
    auto a = screen("A");
    shownStack(a);
    auto gestureDelegate = std::make_shared<PopGestureDelegate>();
    navigation->interactivePopGestureRecognizer()->setDelegate(gestureDelegate);

    // The gesture delegate answers true here, so the single-screen stack alone is what holds the
    // pop back.
    UIKit::Testing::swipeBack(*window, 0.8, 0.3);
    pass(1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "the root stays, whatever the delegate says";

    auto b = screen("B");
    navigation->pushViewController(b, false);
    gestureDelegate->answer = false;
    // The swipe at the root may already have asked the delegate, so the check looks for an
    // increase and not for a fixed count.
    const int askedBefore = gestureDelegate->asked;
    UIKit::Testing::swipeBack(*window, 0.8, 0.3);
    pass(1);
    EXPECT_GT(gestureDelegate->asked, askedBefore);
    EXPECT_EQ(navigation->topViewController(), b) << "the delegate refused";

    gestureDelegate->answer = true;
    // The swipe follows the animated push with no pass() in between, so it meets a running
    // transition. The delegate would allow it; the count must stay at three.
    navigation->pushViewController(screen("C"), true);
    UIKit::Testing::swipeBack(*window, 0.8, 0.3);
    pass(1);
    EXPECT_EQ(navigation->viewControllers().size(), 3u) << "no pop while the push was animating";

    // The same swipe once the push has settled does pop C, which shows that the transition was
    // what blocked it before.
    UIKit::Testing::swipeBack(*window, 0.8, 0.3);
    pass(1);
    EXPECT_EQ(navigation->topViewController(), b);

    // A pan that starts away from the edge is no pop.
    UIKit::Testing::pan(*window, {150, 300}, {360, 300}, 8, 0.3);
    pass(1);
    EXPECT_EQ(navigation->topViewController(), b);

    // Right to left, the leading edge is the right one.
    navigation->pushViewController(screen("D"), false);
    // The direction changes on a view already on screen, so the recognizer has to take up the new
    // edge without a new stack.
    navigation->view()->setSemanticContentAttribute(UIKit::UISemanticContentAttribute::forceRightToLeft);
    UIKit::Testing::swipeBack(*window, 0.8, 0.3);
    pass(1);
    EXPECT_EQ(navigation->viewControllers().size(), 3u) << "the left edge does nothing";
    // The last argument makes the swipe start from the right edge; it takes D off and leaves B on
    // top.
    UIKit::Testing::swipeBack(*window, 0.8, 0.3, true);
    pass(1);
    EXPECT_EQ(navigation->topViewController(), b);
}

// Covers two separate things: tapping the bar's back button pops like a call would, and a
// presented sheet changes the visible controller but not the top one.
TEST_F(NavigationControllerTests, TheBackButtonPopsAndTheVisibleControllerIsWhatIsPresented) {
    auto a = screen("A");
    shownStack(a);
    auto b = screen("B");
    navigation->pushViewController(b, false);
    // Runs pending layout so that the bar's slots reflect the push before they are read.
    Dispatch::MainQueue::drain();
    const auto slots = navigation->navigationBar()->contentSlots();
    const auto back = std::find_if(slots.begin(), slots.end(), [](const UIKit::UINavigationBarSlot& slot) {
        return slot.kind == UIKit::UINavigationBarSlot::Kind::backButton;
    });
    // Has to be an ASSERT, since the iterator is dereferenced right after it.
    ASSERT_NE(back, slots.end());
    // The button carries the title of the screen it leads back to, not that of the screen on top.
    EXPECT_EQ(back->text, "A");
    ASSERT_TRUE(UIKit::Testing::tapBackButton(*navigation->navigationBar()));
    pass(UINavigationController::transitionDuration);
    EXPECT_EQ(navigation->topViewController(), a);
    EXPECT_EQ(navigation->navigationBar()->items().size(), 1u);

    auto sheet = screen("Sheet");
    // B was popped by the tap and goes in again as the same object, so a popped controller can be
    // reused.
    navigation->pushViewController(b, false);
    b->present(sheet, false);
    EXPECT_EQ(navigation->topViewController(), b);
    EXPECT_EQ(navigation->visibleViewController(), sheet);
    b->dismiss(false);
    EXPECT_EQ(navigation->visibleViewController(), b);
}

// Makes a run of invalid calls and then compares the messages by index. The order of the calls and
// the order of the checks must change together; a new refusal in the middle shifts those after it.
TEST_F(NavigationControllerTests, BadInputIsRefusedWithAMessage) {
    auto a = screen("A");
    shownStack(a);
    auto b = screen("B");

    EXPECT_EQ(navigation->popViewController(true), nullptr);
    // With only the root there, this returns an empty list and logs nothing, unlike the pop before
    // it. That is why the second message belongs to the push of A.
    EXPECT_TRUE(navigation->popToRootViewController(true).empty());
    navigation->pushViewController(a, false);
    navigation->pushViewController(make<UINavigationController>(), false);
    navigation->pushViewController(nullptr, false);
    EXPECT_TRUE(navigation->popToViewController(b, false).empty());
    // The whole list is refused, not just the repeated entry: B must stay off the stack, or its
    // later push would add one more message.
    navigation->setViewControllers({a, b, a}, false);
    navigation->setViewControllers({a, nullptr}, false);

    // A second stack that owns a screen. Pushing that screen here must be refused and leave it
    // with its first owner.
    auto other = make<UINavigationController>(screen("Root"));
    auto elsewhere = screen("Elsewhere");
    other->pushViewController(elsewhere, false);
    navigation->pushViewController(elsewhere, false);
    EXPECT_EQ(elsewhere->navigationController(), other);

    // This push is valid and only serves to have a transition running when C is pushed; C is
    // refused and the count stays at two.
    navigation->pushViewController(b, true);
    navigation->pushViewController(screen("C"), true);
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    pass(UINavigationController::transitionDuration);

    const auto messages = refusals();
    // The messages are indexed up to 8 below, so a wrong count must end the test here.
    ASSERT_EQ(messages.size(), 9u);
    EXPECT_NE(messages[0].find("the root controller cannot be popped"), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("already on the stack"), std::string::npos) << messages[1];
    EXPECT_NE(messages[2].find("pushing a navigation controller"), std::string::npos) << messages[2];
    EXPECT_NE(messages[3].find("no controller"), std::string::npos) << messages[3];
    EXPECT_NE(messages[4].find("not on the stack"), std::string::npos) << messages[4];
    EXPECT_NE(messages[5].find("appears twice"), std::string::npos) << messages[5];
    EXPECT_NE(messages[6].find("holds no controller"), std::string::npos) << messages[6];
    EXPECT_NE(messages[7].find("another navigation controller"), std::string::npos) << messages[7];
    EXPECT_NE(messages[8].find("transition is in progress"), std::string::npos) << messages[8];
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{a, b}));
}

// The bar classes are passed as template arguments, and the casts confirm that the stack built
// those types. It also covers a stack that starts empty and gets its root later.
TEST_F(NavigationControllerTests, TheBarAndToolbarComeFromTheClassesGiven) {
    class TallBar : public UIKit::UINavigationBar {};
    class MyToolbar : public UIKit::UIToolbar {};
    auto custom = make<UINavigationController>(UINavigationController::navigationBarClass<TallBar>(),
                                               UINavigationController::toolbarClass<MyToolbar>());
    EXPECT_NE(dynamic_cast<TallBar*>(custom->navigationBar().get()), nullptr);
    EXPECT_NE(dynamic_cast<MyToolbar*>(custom->toolbar().get()), nullptr);
    EXPECT_TRUE(custom->viewControllers().empty());

    auto a = screen("A");
    custom->setViewControllers({a}, false);
    window = show(custom);
    custom->setToolbarHidden(false);
    Dispatch::MainQueue::drain();
    // A visible toolbar takes its room from the screen: the content ends where the toolbar begins.
    EXPECT_EQ(a->view()->frame().maxY(), custom->toolbar()->frame().minY());
    EXPECT_EQ(a->navigationController(), custom);
}

} // namespace

namespace {

// Checks the moment at which completions run: after a cancelled pop the stack must already hold B
// again, though A was on top during the drag.
TEST_F(NavigationControllerTests, ACancelledPopsCompletionsSeeTheStackThatStays) {
    auto a = screen("A");
    shownStack(a);
    auto b = screen("B");
    navigation->pushViewController(b, false);
    std::vector<std::string> tops;
    // The hook uses the coordinator without a null check, so it is set only after the unanimated
    // push and sees nothing but the two swipes.
    delegate->onWillShow = [&](UINavigationController& nav, UIViewController& shown) {
        shown.transitionCoordinator()->animate(nullptr, [&tops, &nav](Context) {
            tops.push_back(nav.topViewController()->title().value_or("?"));
        });
    };
    // This short slow swipe is cancelled. If the completion ran before the stack was put back, it
    // would record "A" instead of "B".
    UIKit::Testing::swipeBack(*window, 0.2, 1.0);
    pass(UINavigationController::transitionDuration);
    EXPECT_EQ(tops, std::vector<std::string>{"B"});
    EXPECT_EQ(navigation->navigationBar()->topItem(), b->navigationItem());
    UIKit::Testing::swipeBack(*window, 0.8, 0.3);
    pass(UINavigationController::transitionDuration);
    // One entry for each swipe: the hook registers a completion anew whenever willShow is called.
    EXPECT_EQ(tops, (std::vector<std::string>{"B", "A"}));
    // The hook refers to the local tops, while the delegate lives on in the fixture through
    // TearDown, so it is removed before tops goes away.
    delegate->onWillShow = nullptr;
}

} // namespace
