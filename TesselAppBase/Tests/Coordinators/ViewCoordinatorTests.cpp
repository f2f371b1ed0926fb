/*
 * Checks a container controller that owns a single child, makes it on first use and lets it answer
 * for the container. Titles, bar items, navigation preferences and first responder calls go
 * through the coordinator to the child, which holds the state. finish looks at where the
 * coordinator sits, then pops it, dismisses its stack or does nothing, and runs its completion
 * when the transition is over. The tests of finish move time forward with pass, so what is
 * expected depends on how much time has passed since the call.
 */
#include "TesselAppBase/Main/Coordinators/ViewCoordinator.hpp"

#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/UIKit/Bars/UINavigationItem.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/Bars/UITabBar.hpp"
#include "Platform/UIKit/Controllers/UITabBarController.hpp"
#include "Platform/UIKit/Bars/UITabBarItem.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerAnimatedTransitioning.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerContextTransitioning.hpp"
#include "TesselAppBase/Main/Navigation/NavigationController.hpp"
#include "TesselAppBase/Tests/Navigation/Support/NavigationTest.hpp"
#include "TesselAppBase/Tests/Navigation/Support/RecordingAppResponder.hpp"

#include <gtest/gtest.h>

namespace {

using NavigationTesting::Style;
using UIKit::UINavigationController;

class Animator : public UIKit::UIViewControllerAnimatedTransitioning {
public:
    double transitionDuration(const std::shared_ptr<UIKit::UIViewControllerContextTransitioning>&) override { return 0.1; }
    void animateTransition(const std::shared_ptr<UIKit::UIViewControllerContextTransitioning>& context) override {
        // A custom animator has to report the end itself, or UIKit would keep the transition open.
        // There is nothing to animate here, as the tests compare animators by identity.
        context->completeTransition(true);
    }
};

// A child with answers of its own for everything the coordinator forwards.
class Child : public UIKit::UIViewController,
              public TesselAppBase::NavigationPreferences,
              public TesselAppBase::BottomBarVisibility {
public:
    Style preferredNavigationBarBackgroundStyle() const override { return Style::gradient; }
    UIKit::UIColorRef preferredNavigationBarTintColor() const override { return tint; }
    bool disablesAutomaticNavigationBarAppearanceUpdate() const override { return true; }
    bool prefersInteractivePopGestureRecognizerEnabled() const override { return false; }
    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> controllerForAnimationTo(
        const std::shared_ptr<UIKit::UIViewController>&, UIKit::UINavigationControllerOperation) override {
        return toAnimator;
    }
    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> controllerForAnimationFrom(
        const std::shared_ptr<UIKit::UIViewController>&, UIKit::UINavigationControllerOperation) override {
        return fromAnimator;
    }
    // Both answers are the opposite of a UIKit responder's defaults, false and true, so a
    // coordinator that answered for itself instead of asking the child would be noticed.
    bool canBecomeFirstResponder() const override { return true; }
    bool canResignFirstResponder() const override { return false; }
    bool definesBottomBarVisibilityContext() const override { return definesContext; }
    bool prefersBottomBarHidden() const override { return prefersHidden; }

    UIKit::UIColorRef tint = UIKit::UIColor::make(0, 1, 0, 1);
    // Two separate objects, so that a coordinator which mixed up the "to" and "from" directions
    // would return the wrong pointer.
    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> toAnimator = std::make_shared<Animator>();
    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> fromAnimator = std::make_shared<Animator>();
    // Read at each call by the overrides above, so a test can change the answers after the child
    // has been made.
    bool definesContext = false;
    bool prefersHidden = true;
};

class Coordinator : public TesselAppBase::ViewCoordinator<Child> {
public:
    std::shared_ptr<Child> instantiateViewController() override {
        // Shows how often the coordinator asked for a child; lazy creation must leave it at 1
        // however many members are read.
        ++made;
        return UIKit::make<Child>();
    }
    // Differs from the default answer, true, which the plain coordinator gives.
    bool isInterruptable() const override { return false; }

    int made = 0;
};

// A coordinator of a child that adopts none of the app's interfaces, made by the default.
using PlainCoordinator = TesselAppBase::ViewCoordinator<UIKit::UIViewController>;

class ViewCoordinatorTests : public NavigationTesting::NavigationTest {};

TEST_F(ViewCoordinatorTests, TheChildIsMadeOnceOnFirstUseAndEmbeddedWhenTheViewLoads) {
    auto coordinator = UIKit::make<Coordinator>();
    EXPECT_EQ(coordinator->made, 0);
    EXPECT_EQ(coordinator->title(), std::nullopt);
    const auto item = coordinator->navigationItem();
    // The navigation item belongs to the child, so the child must exist once the item has been
    // read. Its view is a separate matter and stays unloaded until the coordinator's own view
    // loads.
    EXPECT_EQ(coordinator->made, 1);
    const auto child = coordinator->viewController();
    EXPECT_EQ(item, child->navigationItem());
    EXPECT_FALSE(child->isViewLoaded());

    window = UIKit::Testing::showInWindow(coordinator, {320, 480});
    EXPECT_EQ(coordinator->made, 1) << "the view loads with the same child";
    EXPECT_EQ(child->parent(), coordinator);
    EXPECT_FALSE(child->isMovingToParent()) << "didMove(toParent:) has run";
    EXPECT_EQ(child->view()->superview(), coordinator->view());
    // The child is pinned with constraints, and constraints derived from an autoresizing mask
    // would conflict with them.
    EXPECT_FALSE(child->view()->translatesAutoresizingMaskIntoConstraints());
    EXPECT_EQ(child->view()->frame(), coordinator->view()->bounds()) << "pinned to the edges, not the safe area";
    // Insets of 47 at the top and 34 at the bottom would shrink a child pinned to the safe area
    // from 480 to 399 in height. The frame must stay equal to the full bounds.
    UIKit::Testing::setSafeAreaInsets(*window, {47, 0, 34, 0});
    window->layoutIfNeeded();
    EXPECT_EQ(child->view()->frame(), coordinator->view()->bounds());

    const auto defaultMade = UIKit::make<PlainCoordinator>();
    EXPECT_NE(defaultMade->viewController(), nullptr) << "the default makes a Child with no arguments";
    // Two reads have to give the same object, so the default creation is also done once and kept.
    EXPECT_EQ(defaultMade->viewController(), defaultMade->viewController());
}

TEST_F(ViewCoordinatorTests, TheChildAnswersForTheCoordinator) {
    auto coordinator = UIKit::make<Coordinator>();
    const auto child = coordinator->viewController();

    coordinator->setTitle("Recipe");
    EXPECT_EQ(child->title(), std::optional<std::string>("Recipe"));
    EXPECT_EQ(coordinator->title(), std::optional<std::string>("Recipe"));
    // Changed on the child directly, behind the coordinator's back; a title stored in the
    // coordinator would still read "Recipe".
    child->setTitle("Renamed");
    EXPECT_EQ(coordinator->title(), std::optional<std::string>("Renamed")) << "read afresh, never cached";
    auto tab = std::make_shared<UIKit::UITabBarItem>();
    coordinator->setTabBarItem(tab);
    EXPECT_EQ(child->tabBarItem(), tab);
    EXPECT_EQ(coordinator->tabBarItem(), tab);

    // UIKit asks a container these questions to learn which child decides on the status bar, the
    // home indicator and the edge gestures.
    EXPECT_EQ(coordinator->childForStatusBarStyle(), child);
    EXPECT_EQ(coordinator->childForStatusBarHidden(), child);
    EXPECT_EQ(coordinator->childForHomeIndicatorAutoHidden(), child);
    EXPECT_EQ(coordinator->childForScreenEdgesDeferringSystemGestures(), child);
    EXPECT_EQ(coordinator->containedViewController(), child);

    // The free functions take a plain UIViewController, so the child's preferences must be
    // reachable without naming the coordinator's type.
    const UIKit::UIViewController& asController = *coordinator;
    EXPECT_EQ(TesselAppBase::preferredNavigationBarBackgroundStyle(asController), Style::gradient);
    EXPECT_EQ(TesselAppBase::preferredNavigationBarTintColor(asController), child->tint);
    EXPECT_TRUE(TesselAppBase::disablesAutomaticNavigationBarAppearanceUpdate(asController));
    EXPECT_FALSE(TesselAppBase::prefersInteractivePopGestureRecognizerEnabled(asController));
    auto other = UIKit::make<UIKit::UIViewController>();
    EXPECT_EQ(coordinator->controllerForAnimationTo(other, UIKit::UINavigationControllerOperation::push), child->toAnimator);
    EXPECT_EQ(coordinator->controllerForAnimationFrom(other, UIKit::UINavigationControllerOperation::pop), child->fromAnimator);

    EXPECT_TRUE(coordinator->canBecomeFirstResponder());
    EXPECT_FALSE(coordinator->canResignFirstResponder());
    // A responder needs a window before it can take focus, so the coordinator is shown first.
    window = UIKit::Testing::showInWindow(coordinator);
    EXPECT_TRUE(coordinator->becomeFirstResponder());
    EXPECT_TRUE(child->isFirstResponder()) << "the child is asked";
    // The coordinator's call succeeded, yet the focus is the child's, so code looking for the
    // first responder must look at the child.
    EXPECT_FALSE(coordinator->isFirstResponder());
    EXPECT_FALSE(coordinator->resignFirstResponder()) << "the child refuses to resign";
    EXPECT_TRUE(child->isFirstResponder());

    const TesselAppBase::ViewCoordinatorInteruptable& interruptable = *coordinator;
    EXPECT_FALSE(interruptable.isInterruptable()) << "the subclass's answer";
    EXPECT_TRUE(UIKit::make<PlainCoordinator>()->isInterruptable());
}

TEST_F(ViewCoordinatorTests, AnItemSetThroughTheCoordinatorReachesItsTabBar) {
    auto coordinator = UIKit::make<PlainCoordinator>();
    auto tabs = UIKit::make<UIKit::UITabBarController>();
    tabs->setViewControllers({coordinator});
    tabs->loadViewIfNeeded();
    auto replacement = std::make_shared<UIKit::UITabBarItem>(std::string("Saved"), nullptr);
    // The tab bar already shows the item the child had when the tabs loaded. Setting a new one has
    // to store it in the child and also replace the one on the bar, which belongs to a parent the
    // child does not know directly.
    coordinator->setTabBarItem(replacement);
    EXPECT_EQ(coordinator->viewController()->tabBarItem(), replacement);
    ASSERT_EQ(tabs->tabBar()->items().size(), 1u);
    EXPECT_EQ(tabs->tabBar()->items()[0], replacement);
}

TEST_F(ViewCoordinatorTests, TheBottomBarFollowsTheChildsVisibility) {
    // The expected result is prefersHidden && (definesContext || onTop). In the second row the
    // coordinator is covered but defines the context, so the bar hides; in the last row it is
    // covered and defines nothing, so the same preference has no effect.
    struct Case {
        const char* name;
        bool definesContext;
        bool prefersHidden;
        bool onTop;
        bool hides;
    };
    const Case cases[] = {
        {"not preferred hidden", true, false, true, false},
        {"defines the context", true, true, false, true},
        {"on top of a stack", false, true, true, true},
        {"below the top", false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto coordinator = UIKit::make<Coordinator>();
        coordinator->viewController()->definesContext = c.definesContext;
        coordinator->viewController()->prefersHidden = c.prefersHidden;
        // The coordinator is the root of the stack and so on top of it, until the next line covers
        // it with another screen.
        auto stack = UIKit::make<TesselAppBase::NavigationController>(coordinator);
        if (!c.onTop) stack->pushViewController(screen("above"), false);
        EXPECT_EQ(coordinator->definesBottomBarVisibilityContext(), c.definesContext);
        EXPECT_EQ(coordinator->prefersBottomBarHidden(), c.prefersHidden);
        EXPECT_EQ(coordinator->hidesBottomBarWhenPushed(), c.hides);
    }
    // The plain child has no say on the bottom bar. All three answers must then be false, even
    // though the coordinator is on top of its stack.
    auto plain = UIKit::make<PlainCoordinator>();
    auto stack = UIKit::make<TesselAppBase::NavigationController>(plain);
    EXPECT_FALSE(plain->definesBottomBarVisibilityContext());
    EXPECT_FALSE(plain->prefersBottomBarHidden()) << "a child without BottomBarVisibility";
    EXPECT_FALSE(plain->hidesBottomBarWhenPushed());
}

TEST_F(ViewCoordinatorTests, AssigningHidesBottomBarWhenPushedStops) {
    // This style runs the test program anew for the dying process instead of continuing from a
    // fork, which is the dependable choice when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto coordinator = UIKit::make<PlainCoordinator>();
    // The setter ends the process, so it runs in a child process and the test itself goes on. The
    // expected text is a regular expression, hence the escaped dots.
    EXPECT_DEATH(coordinator->setHidesBottomBarWhenPushed(true),
                 "Illegal assignment of hidesBottomBarWhenPushed\\. Visibility of bottom bar delegated to members of "
                 "`BottomBarVisibility`\\.");
}

TEST_F(ViewCoordinatorTests, ANewChildAfterLoadingIsNotShownButAnswers) {
    auto coordinator = UIKit::make<Coordinator>();
    window = UIKit::Testing::showInWindow(coordinator);
    const auto old = coordinator->viewController();
    auto replacement = UIKit::make<Child>();
    replacement->setTitle("new");
    // After loading, the setter changes who answers but not what is on screen: the old child's
    // view stays where it is and the new child's view is not even loaded.
    coordinator->setViewController(replacement);
    EXPECT_EQ(old->view()->superview(), coordinator->view());
    EXPECT_FALSE(replacement->isViewLoaded());
    EXPECT_EQ(coordinator->title(), std::optional<std::string>("new"));
    EXPECT_EQ(coordinator->containedViewController(), replacement);
}

// Counts the writes of its child.
class WrittenCoordinator : public Coordinator {
public:
    void setViewController(std::shared_ptr<Child> controller) override {
        // Counts, then passes the child on to the real setter. This works because
        // modifyViewController writes back through the virtual setter.
        ++writes;
        Coordinator::setViewController(std::move(controller));
    }
    int writes = 0;
};

TEST_F(ViewCoordinatorTests, ModifyingTheChildInPlaceReadsItChangesItAndWritesOnce) {
    auto coordinator = UIKit::make<WrittenCoordinator>();
    std::shared_ptr<Child> seen;
    // The callback receives a reference to the pointer, so it can change the child itself, as
    // here, or put another child in its place, as further down. It runs once per call, followed by
    // one write.
    coordinator->modifyViewController([&](std::shared_ptr<Child>& child) {
        seen = child;
        child->setTitle("changed");
    });
    ASSERT_NE(seen, nullptr) << "the child is made for the change";
    EXPECT_EQ(coordinator->made, 1);
    // The pointer is the same as before, yet it is written back, so an overridden setter also
    // learns of changes made inside the child.
    EXPECT_EQ(coordinator->writes, 1);
    EXPECT_EQ(coordinator->viewController(), seen);
    EXPECT_EQ(coordinator->title(), std::optional<std::string>("changed"));

    // A replacement made in place is the new child, written once more.
    const auto replacement = UIKit::make<Child>();
    coordinator->modifyViewController([&](std::shared_ptr<Child>& child) { child = replacement; });
    EXPECT_EQ(coordinator->writes, 2);
    // Still 1: the replacement was made by the test, and the coordinator had no need to make
    // another child.
    EXPECT_EQ(coordinator->made, 1);
    EXPECT_EQ(coordinator->containedViewController(), replacement);
}

TEST_F(ViewCoordinatorTests, FinishPopsDismissesOrDoesNothing) {
    Foundation::Testing::RecordingLogSink logSink;
    struct Case {
        const char* name;
        // Where the coordinator sits decides how finish leaves: above another screen in a stack it
        // is popped, at the root of a presented stack the stack is dismissed, and as the window's
        // root there is nothing to leave.
        enum { pushed, presentedRoot, alone } where;
        bool animated;
        // When the completion runs, in seconds after the call; none: never.
        std::optional<double> completesAfter;
    };
    const Case cases[] = {
        {"pushed, animated", Case::pushed, true, UINavigationController::transitionDuration},
        {"pushed, not animated", Case::pushed, false, 0},
        {"root of a presented stack, animated", Case::presentedRoot, true, UIKit::UIViewController::presentationTransitionDuration},
        {"root of a presented stack, not animated", Case::presentedRoot, false, 0},
        {"neither", Case::alone, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto coordinator = UIKit::make<PlainCoordinator>();
        auto root = screen("root");
        std::shared_ptr<UIKit::UIViewController> presented;
        if (c.where == Case::pushed) {
            // The root screen lies below the coordinator, so the pop has somewhere to go back to.
            show(root);
            navigation->pushViewController(coordinator, false);
        } else if (c.where == Case::presentedRoot) {
            show(root);
            presented = UIKit::make<TesselAppBase::NavigationController>(coordinator);
            root->present(presented, false);
            // Lets the presentation settle, so that finish starts from a stack that is fully
            // presented.
            pass(1);
        } else {
            window = UIKit::Testing::showInWindow(coordinator);
        }
        int completions = 0;
        coordinator->finish(c.animated, [&] { ++completions; });
        // With animation the completion must wait: it has not run right after the call or 0.01
        // seconds before the end, and it has run at the full duration. Rows with 0 skip this
        // block, so their completion must have run by the time finish returned.
        if (c.completesAfter && *c.completesAfter > 0) {
            EXPECT_EQ(completions, 0) << "waits for the transition";
            pass(*c.completesAfter - 0.01);
            EXPECT_EQ(completions, 0);
            pass(0.01);
        }
        // When there is nothing to leave, the completion is not called at all, so a caller cannot
        // use it as a sign that finish was reached.
        EXPECT_EQ(completions, c.completesAfter ? 1 : 0);

        // A second finish once the first is over has nothing left to leave.
        coordinator->finish(c.animated, [&] { ++completions; });
        // A full second gives a late completion from the second call time to show up in the count.
        pass(1);
        EXPECT_EQ(completions, c.completesAfter ? 1 : 0);
        if (c.where == Case::pushed) {
            // The root screen must survive the second finish, which may not pop a screen that is
            // not the coordinator's.
            EXPECT_EQ(navigation->viewControllers().size(), 1u);
        } else if (c.where == Case::presentedRoot) {
            EXPECT_EQ(root->presentedViewController(), nullptr);
        } else {
            EXPECT_EQ(window->rootViewController(), coordinator);
        }
        // Dropping the window and letting time pass takes down this row's hierarchy before the
        // next row builds its own.
        window.reset();
        pass(1);
    }
}

TEST_F(ViewCoordinatorTests, FinishingTwiceDuringThePopCallsOnlyTheFirstCompletion) {
    show(screen("root"));
    auto coordinator = UIKit::make<PlainCoordinator>();
    navigation->pushViewController(coordinator, false);
    std::vector<std::string> completed;
    coordinator->finish(true, [&] { completed.push_back("first"); });
    // The pop started by the first call is still running here. The second call must not pop
    // another screen, and its completion is dropped, so callers cannot count on an answer to each
    // finish.
    coordinator->finish(true, [&] { completed.push_back("second"); });
    pass(1);
    EXPECT_EQ(completed, std::vector<std::string>{"first"});
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(ViewCoordinatorTests, AppActionsReachTheResponderAbove) {
    auto host = UIKit::make<NavigationTesting::RecordingAppResponder>();
    auto coordinator = UIKit::make<PlainCoordinator>();
    // The coordinator hands app actions to a responder above it, and embedding it in the host puts
    // one there.
    host->embed(coordinator);
    window = UIKit::Testing::showInWindow(host);
    coordinator->showSavedRecipes();
    coordinator->respondToLogOut();
    EXPECT_EQ(host->actions, (std::vector<std::string>{"showSavedRecipes", "respondToLogOut"}));
}

} // namespace
