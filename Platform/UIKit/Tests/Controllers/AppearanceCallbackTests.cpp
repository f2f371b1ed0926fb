/*
 * Checks which appearance callbacks view controllers hear, and in what order, when roots,
 * presented controllers and children come and go. The controllers and the completion notes write
 * into one shared log, so their relative order can be compared. A test clears the log, takes one
 * step, and compares what was added. For animated steps the log is read twice, right after the
 * call and again once pass has moved time on.
 */
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/Tests/Controllers/Support/ControllerTest.hpp"
#include "Platform/UIKit/Tests/Controllers/Support/SwitchingContainer.hpp"

#include <gtest/gtest.h>

namespace {

using ControllerTesting::ControllerTest;
using ControllerTesting::Log;
using ControllerTesting::SwitchingContainer;
using CoreGraphics::CGRect;
using UIKit::make;
using UIKit::UIModalPresentationStyle;
using UIKit::UIWindow;

class AppearanceCallbackTests : public ControllerTest {};

TEST_F(AppearanceCallbackTests, ARootOnAShownWindowAppearsWithTheChildrenInItsView) {
    auto root = controller("root");
    auto child = controller("child");
    root->addChild(child);
    // Asking for the views loads them, the root's first and then the child's, which is the order
    // in the log below.
    root->view()->addSubview(child->view());
    child->didMove(root);
    EXPECT_EQ(*log, (Log{"root.didLoad", "child.didLoad"})) << "nothing appears outside a window";
    log->clear();

    auto window = make<UIWindow>(CGRect{0, 0, 320, 480});
    window->makeKeyAndVisible();
    // The window is already visible, so the root appears within this call. The will callbacks of
    // parent and child both come before the first did callback.
    window->setRootViewController(root);
    EXPECT_EQ(*log, (Log{"root.willAppear", "child.willAppear", "root.didAppear", "child.didAppear"}));
    EXPECT_EQ(root->view()->frame(), window->bounds());
    EXPECT_EQ(root->view()->superview(), window);

    // A new root: the old one leaves first.
    log->clear();
    auto next = controller("next");
    // The old root and its child have finished disappearing before the new root's view is even
    // loaded.
    window->setRootViewController(next);
    EXPECT_EQ(*log, (Log{"root.willDisappear", "child.willDisappear", "root.didDisappear", "child.didDisappear",
                         "next.didLoad", "next.willAppear", "next.didAppear"}));
    EXPECT_EQ(root->view()->window(), nullptr);
}

TEST_F(AppearanceCallbackTests, ARootOnAHiddenWindowAppearsWhenTheWindowIsShown) {
    auto root = controller("root");
    auto window = make<UIWindow>(CGRect{0, 0, 320, 480});
    window->setRootViewController(root);
    EXPECT_TRUE(log->empty()) << "not even loaded";
    window->makeKeyAndVisible();
    EXPECT_EQ(*log, (Log{"root.didLoad", "root.willAppear", "root.didAppear"}));
    // The window is visible already, so the second call adds nothing to the three entries.
    window->makeKeyAndVisible();
    EXPECT_EQ(log->size(), 3u) << "shown once";
}

TEST_F(AppearanceCallbackTests, PresentAndDismissAnimatedAndNotFullScreenAndSheet) {
    // The logs split a presentation and its dismissal into what is heard during the call and what
    // follows while time passes. Without animation everything happens inside the call, so the
    // later logs are empty.
    struct Case {
        bool animated;
        UIModalPresentationStyle style;
        Log afterPresentCall;
        Log afterPresentation;
        Log afterDismissCall;
        Log afterDismissal;
    };
    // Full screen takes the presenter's view out of the window, so A disappears and later appears
    // again. The order of the did callbacks shows the controller that is arriving, or leaving, as
    // B both times: B comes before A.
    const Case cases[] = {
        {true, UIModalPresentationStyle::fullScreen,
         {"B.didLoad", "A.willDisappear(animated)", "B.willAppear(animated)"},
         {"B.didAppear(animated)", "A.didDisappear(animated)", "presented"},
         {"B.willDisappear(animated)", "A.willAppear(animated)"},
         {"B.didDisappear(animated)", "A.didAppear(animated)", "dismissed"}},
        {false, UIModalPresentationStyle::fullScreen,
         {"B.didLoad", "A.willDisappear", "B.willAppear", "B.didAppear", "A.didDisappear", "presented"},
         {},
         {"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear", "dismissed"},
         {}},
        // The default sheet leaves the presenter on screen: it hears nothing.
        {true, UIModalPresentationStyle::automatic,
         {"B.didLoad", "B.willAppear(animated)"},
         {"B.didAppear(animated)", "presented"},
         {"B.willDisappear(animated)"},
         {"B.didDisappear(animated)", "dismissed"}},
        {false, UIModalPresentationStyle::automatic,
         {"B.didLoad", "B.willAppear", "B.didAppear", "presented"},
         {},
         {"B.willDisappear", "B.didDisappear", "dismissed"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "animated " << c.animated << " style " << static_cast<int>(c.style));
        // New controllers and a new window per case, so didLoad is heard again and no state
        // carries over.
        auto a = controller("A");
        auto window = show(a);
        auto b = controller("B");
        b->setModalPresentationStyle(c.style);

        // The completion writes into the same log, which shows that it runs after the last did
        // callback.
        a->present(b, c.animated, note("presented"));
        EXPECT_EQ(*log, c.afterPresentCall);
        EXPECT_EQ(a->presentedViewController(), b);
        EXPECT_EQ(b->presentingViewController(), a);
        log->clear();
        // Moves time on by one whole transition. For the cases without animation this shows that
        // nothing arrives late.
        pass(UIKit::UIViewController::presentationTransitionDuration);
        EXPECT_EQ(*log, c.afterPresentation);
        EXPECT_FALSE(b->isBeingPresented());
        // The presented view is in front of everything, sized to the window.
        EXPECT_EQ(b->view()->window(), window);
        // Converting to nullptr gives window coordinates. The sheet is expected to cover the
        // window too, not just the full screen style.
        EXPECT_EQ(b->view()->convert(b->view()->bounds(), nullptr), window->bounds());
        // The frontmost subview of the window is the view that holds B's view, not B's view
        // itself.
        EXPECT_EQ(window->subviews().back().get(), b->view()->superview().get());
        EXPECT_EQ(a->view()->window() != nullptr, c.style != UIModalPresentationStyle::fullScreen);

        log->clear();
        // Drops what the presentation recorded, so that the two values checked below come from
        // willDisappear and didDisappear.
        b->dismissingInCallbacks.clear();
        b->dismiss(c.animated, note("dismissed"));
        EXPECT_EQ(*log, c.afterDismissCall);
        // Without animation the dismissal is over when the call returns, so the flag is already
        // false again.
        EXPECT_EQ(b->isBeingDismissed(), c.animated) << "true while the dismissal runs";
        log->clear();
        pass(UIKit::UIViewController::presentationTransitionDuration);
        EXPECT_EQ(*log, c.afterDismissal);
        EXPECT_EQ(b->dismissingInCallbacks, (std::vector<bool>{true, true})) << "in both of B's callbacks";
        EXPECT_FALSE(b->isBeingDismissed());
        EXPECT_EQ(a->presentedViewController(), nullptr);
        EXPECT_EQ(b->presentingViewController(), nullptr);
        EXPECT_EQ(b->view()->window(), nullptr);
        EXPECT_EQ(a->view()->window(), window);
        EXPECT_EQ(a->view()->frame(), window->bounds());
    }
}

TEST_F(AppearanceCallbackTests, AChildAddedAndRemovedFollowsItsViewAndKnowsItIsMoving) {
    auto parent = controller("parent");
    const auto window = show(parent);
    auto child = controller("child");
    // Opens the move, and didMove closes it. The flag is true in between, which is when the
    // child's view enters the window and its callbacks run.
    parent->addChild(child);
    EXPECT_TRUE(child->isMovingToParent());
    parent->view()->addSubview(child->view());
    child->didMove(parent);
    EXPECT_FALSE(child->isMovingToParent());
    EXPECT_EQ(*log, (Log{"child.didLoad", "child.willAppear", "child.didAppear"}));
    EXPECT_EQ(parent->children(), (std::vector<std::shared_ptr<UIKit::UIViewController>>{child}));
    EXPECT_EQ(child->parent(), parent);

    log->clear();
    // Leaving mirrors this: willMove(nullptr) opens the move and removeFromParent closes it, with
    // the view taken out in between.
    child->willMove(nullptr);
    EXPECT_TRUE(child->isMovingFromParent());
    child->view()->removeFromSuperview();
    child->removeFromParent();
    EXPECT_FALSE(child->isMovingFromParent());
    EXPECT_EQ(*log, (Log{"child.willDisappear", "child.didDisappear"}));
    EXPECT_TRUE(parent->children().empty());
    EXPECT_EQ(child->parent(), nullptr);

    // A custom container's child hears nothing from its view: the container drives it.
    log->clear();
    // The child's view is already loaded and its container is on a shown window, so the empty log
    // means that adding the view sent neither willAppear nor didAppear.
    auto container = make<SwitchingContainer>();
    const auto containerWindow = show(container);
    container->addChild(child);
    container->view()->addSubview(child->view());
    EXPECT_TRUE(log->empty());
}

TEST_F(AppearanceCallbackTests, ACustomContainersTransitionThatFinishesAndOneThatIsCancelled) {
    // The logs are split at the end of the pan: duringPan is heard while the finger moves,
    // atTheEnd while the transition runs out.
    struct Case {
        const char* name;
        CoreGraphics::CGFloat panTo;
        Log duringPan;
        Log atTheEnd;
        bool bShown;
    };
    // The pans start at x = 10, so they cover 290 and 90 points. Both begin with the same
    // callbacks, as the outcome is open until the finger lifts. When cancelled, B has to disappear
    // again and A, which heard willDisappear, gets a fresh willAppear and didAppear.
    const Case cases[] = {
        {"past half way: finished", 300,
         {"B.didLoad", "A.willDisappear(animated)", "B.willAppear(animated)"},
         {"completion cancelled=0", "A.didDisappear(animated)", "B.didAppear(animated)"},
         true},
        {"before half way: cancelled", 100,
         {"B.didLoad", "A.willDisappear(animated)", "B.willAppear(animated)"},
         {"completion cancelled=1", "B.willDisappear(animated)", "B.didDisappear(animated)", "A.willAppear(animated)",
          "A.didAppear(animated)"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto container = make<SwitchingContainer>();
        auto a = controller("A");
        auto b = controller("B");
        container->loadViewIfNeeded();
        container->setInitial(a);
        auto window = show(container);
        ASSERT_TRUE(log->empty());
        // A is on screen before the pan starts, so its willDisappear in the log belongs to the
        // transition.
        EXPECT_TRUE(a->isAppearingOrAppeared());

        // Not b itself: the handler is b's own, and a strong capture would keep b alive forever.
        b->onWillAppear = [this, bp = b.get()] {
            // The coordinator is already there during willAppear, so a controller can register its
            // completion at this point.
            auto coordinator = bp->transitionCoordinator();
            ASSERT_NE(coordinator, nullptr);
            EXPECT_TRUE(coordinator->isInteractive());
            // No animation is passed, just a completion. It takes its own copy of the log pointer
            // and so does not depend on the test object.
            coordinator->animate(nullptr, [log = log](const UIKit::UIViewControllerTransitionCoordinatorContext& context) {
                log->push_back(std::string("completion cancelled=") + (context.isCancelled() ? "1" : "0"));
            });
        };
        // Set before the pan, because b is the controller that the gesture is to bring in.
        container->pending = b;
        UIKit::Testing::pan(*window, {10, 300}, {c.panTo, 300}, 8, 0.4);
        EXPECT_EQ(*log, c.duringPan);
        log->clear();
        // The finger is up by now; this lets the transition run on to its end or back to its
        // start.
        pass(0.35);
        EXPECT_EQ(*log, c.atTheEnd);
        EXPECT_EQ(container->current, c.bShown ? b : a);
        EXPECT_EQ(b->view()->window() != nullptr, c.bShown);
        EXPECT_EQ(a->view()->window() != nullptr, !c.bShown);
        // One child is left either way: the controller that lost its place is no longer a child.
        EXPECT_EQ(container->children().size(), 1u);
        EXPECT_EQ(b->transitionCoordinator(), nullptr);
    }
}

} // namespace
