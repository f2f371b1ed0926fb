/*
 * Checks UIViewController itself: loading its view, the bar items made from its title, presenting
 * and dismissing, parent and child links, and trait changes. The fixture records what the
 * controllers log, so a refused call is checked twice, by its message and by the state it left
 * alone. Animated steps finish only when `pass` moves time on, and calls without animation are
 * checked at once.
 */
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/UIKit/Bars/UINavigationItem.hpp"
#include "Platform/UIKit/Bars/UITabBarItem.hpp"
#include "Platform/UIKit/Geometry/UIScreen.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/Tests/Controllers/Support/ControllerTest.hpp"

#include <gtest/gtest.h>

namespace {

using ControllerTesting::ControllerTest;
using ControllerTesting::Log;
using ControllerTesting::RecordingController;
using UIKit::make;
using UIKit::UIViewController;

class ViewControllerTests : public ControllerTest {
protected:
    // The messages come in the order they were logged, so a test can pick a refusal by its
    // position.
    std::vector<std::string> refusals() const {
        std::vector<std::string> messages;
        for (const auto& record : logSink.records("UIKit", "ViewControllers")) messages.push_back(record.message);
        return messages;
    }

    // A member of the fixture, so it listens for the whole test and counts add up across steps
    // unless the test clears it.
    Foundation::Testing::RecordingLogSink logSink;
};

// Counts its loads, and asks for its own view while loading.
class CountingController : public UIViewController {
public:
    void loadView() override {
        ++loads;
        EXPECT_EQ(view(), nullptr) << "a view asked for inside loadView is not loaded again";
        setView(make<UIKit::UIView>(CoreGraphics::CGRect{0, 0, 10, 10}));
    }
    void viewDidLoad() override {
        ++didLoads;
        // The view set in `loadView` is available here. The tag is read back later to show that
        // this ran on the same view the caller received.
        view()->setTag(7);
    }
    int loads = 0;
    int didLoads = 0;
};

TEST_F(ViewControllerTests, TheViewLoadsOnceOnFirstUse) {
    auto controller = make<CountingController>();
    EXPECT_FALSE(controller->isViewLoaded());
    EXPECT_EQ(controller->viewIfLoaded(), nullptr);
    // The first of three requests for the view; the counters below must still say one load.
    const auto view = controller->view();
    controller->loadViewIfNeeded();
    controller->view();
    EXPECT_EQ(controller->loads, 1);
    EXPECT_EQ(controller->didLoads, 1);
    EXPECT_EQ(view->tag(), 7);
    EXPECT_EQ(view->next(), controller);

    // Without an override the view is the screen's size.
    auto plain = make<UIViewController>();
    EXPECT_EQ(plain->view()->bounds().size, UIKit::UIScreen::main().bounds().size);
}

TEST_F(ViewControllerTests, TheTitleReachesTheBarItemsMadeOnFirstUse) {
    auto controller = make<UIViewController>();
    controller->setTitle("Recipes");
    // The item is made after the title was set and takes it at that moment. Later titles must be
    // passed on to the existing item, which the second `setTitle` checks.
    const auto item = controller->navigationItem();
    EXPECT_EQ(item->title(), "Recipes");
    EXPECT_EQ(controller->navigationItem(), item) << "made once";
    controller->setTitle("Saved");
    EXPECT_EQ(item->title(), "Saved");
    // First asked for after the second title, so it starts out with "Saved".
    EXPECT_EQ(controller->tabBarItem()->title(), "Saved");
}

TEST_F(ViewControllerTests, RefusedPresentationsAreLoggedAndChangeNothing) {
    auto a = controller("A");
    auto window = show(a);
    auto b = controller("B");
    auto c = controller("C");
    a->present(b, false);
    log->clear();

    a->present(c, false, note("completion"));
    auto child = controller("child");
    a->addChild(child);
    // The child presents through A, its outermost ancestor, which is already busy with B, so this
    // is refused for the same reason as the call above.
    child->present(c, false, note("completion"));
    EXPECT_EQ(a->presentedViewController(), b);
    EXPECT_EQ(child->presentedViewController(), b) << "a child sees what its outermost ancestor presents";
    EXPECT_EQ(c->presentingViewController(), nullptr);
    EXPECT_TRUE(log->empty()) << "no callbacks, no completion";
    // Asserted before a message is read by index, since a missing one would be read out of range.
    ASSERT_EQ(refusals().size(), 2u);
    EXPECT_NE(refusals()[0].find("which is already presenting"), std::string::npos) << refusals()[0];

    // Presenting a controller already presented, and from a controller in no window.
    auto stray = controller("stray");
    stray->present(b, false);
    auto detached = controller("detached");
    detached->present(c, false, note("completion"));
    EXPECT_EQ(c->presentingViewController(), nullptr);
    ASSERT_EQ(refusals().size(), 4u);
    EXPECT_NE(refusals()[3].find("not in the window hierarchy"), std::string::npos) << refusals()[3];

    // A dismissal while a presentation runs is refused too.
    b->dismiss(false);
    // Starts the count again, so the single refusal expected below can only be the dismissal;
    // presenting C must be accepted.
    logSink.clear();
    a->present(c, true);
    a->dismiss(true, note("completion"));
    EXPECT_EQ(refusals().size(), 1u);
    pass(UIViewController::presentationTransitionDuration);
    EXPECT_EQ(a->presentedViewController(), c);
    // The log has not been cleared since the first refused call, so this covers the completions of
    // every refused call above.
    EXPECT_EQ(std::count(log->begin(), log->end(), "completion"), 0);
}

TEST_F(ViewControllerTests, DismissingWithNothingPresentedStillCallsTheCompletion) {
    auto a = controller("A");
    const auto window = show(a);
    // Completes inside the call although it is animated, because there is no transition to wait
    // for.
    a->dismiss(true, note("completion"));
    EXPECT_EQ(*log, (Log{"completion"}));
    auto detached = controller("detached");
    // Being in no window is no reason to drop the completion either.
    detached->dismiss(false, note("completion"));
    EXPECT_EQ(log->size(), 2u);
}

TEST_F(ViewControllerTests, DismissingFromTheBottomTakesEveryPresentationAboveWithIt) {
    auto a = controller("A");
    auto window = show(a);
    auto b = controller("B");
    auto c = controller("C");
    a->present(b, false);
    b->present(c, false);
    EXPECT_EQ(b->presentedViewController(), c);
    EXPECT_EQ(c->presentingViewController(), b);
    log->clear();

    a->dismiss(true, note("dismissed"));
    EXPECT_TRUE(b->isBeingDismissed());
    EXPECT_TRUE(c->isBeingDismissed());
    // The topmost controller is told first. The "did" calls and the completion wait until the
    // duration has passed.
    EXPECT_EQ(*log, (Log{"C.willDisappear(animated)", "B.willDisappear(animated)"}));
    log->clear();
    pass(UIViewController::presentationTransitionDuration);
    EXPECT_EQ(*log, (Log{"C.didDisappear(animated)", "B.didDisappear(animated)", "dismissed"}));
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(b->presentedViewController(), nullptr);
    EXPECT_EQ(window->subviews().size(), 1u) << "only the root's view is left";

    // A presented controller that presents nothing asks its presenter to dismiss it.
    a->present(b, false);
    b->dismiss(false, note("self dismissed"));
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(log->back(), "self dismissed");
}

TEST_F(ViewControllerTests, AChildWithAnotherParentIsMoved) {
    auto first = controller("first");
    auto second = controller("second");
    auto child = controller("child");
    first->addChild(child);
    // No removal from `first` is needed beforehand; adding to a new parent takes the child out of
    // the old one.
    second->addChild(child);
    EXPECT_TRUE(first->children().empty());
    EXPECT_EQ(second->children().size(), 1u);
    EXPECT_EQ(child->parent(), second);
    second->addChild(child);
    EXPECT_EQ(second->children().size(), 1u) << "adding again changes nothing";
    // `second` is the parent of `child` here, so accepting this would make a cycle in the
    // hierarchy.
    child->addChild(second);
    EXPECT_EQ(second->parent(), nullptr) << "an ancestor is not made a child";
    child->removeFromParent();
    // The second removal finds no parent and must do nothing.
    child->removeFromParent();
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(ViewControllerTests, TraitChangesReachTheLoadedControllersBeforeTheirViews) {
    auto root = controller("root");
    auto child = controller("child");
    auto unloaded = controller("unloaded");
    root->addChild(child);
    root->view()->addSubview(child->view());
    // Its view is never asked for, so it gets no callback, yet it must still report the new
    // traits.
    root->addChild(unloaded);
    auto window = show(root);
    UIKit::UITraitCollection dark;
    dark.userInterfaceStyle = UIKit::UIUserInterfaceStyle::dark;
    UIKit::Testing::setTraits(*window, dark);
    // The parent hears the change before its child.
    EXPECT_EQ(*log, (Log{"root.traitsChanged", "child.traitsChanged"}));
    EXPECT_EQ(child->traitCollection().userInterfaceStyle, UIKit::UIUserInterfaceStyle::dark);
    EXPECT_EQ(unloaded->traitCollection().userInterfaceStyle, UIKit::UIUserInterfaceStyle::dark)
        << "an unloaded controller reads its parent's";
}

} // namespace
