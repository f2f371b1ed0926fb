/*
 * Checks the order in which responders hand on to each other, and who performs an action sent to
 * no target. The fixtures are views and controllers that answer a given set of action names and
 * write to a shared log, so the log shows both the taker and the order. An action without a target
 * is offered along the first responder's chain, then along the sender's, and sending returns false
 * if nobody takes it. The later tests cover the rules for becoming and resigning first responder,
 * one per window, and actions registered for responders in general.
 */
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/Application/UIApplication.hpp"
#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/View/UIActionResponder.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"
#include "Platform/UIKit/Testing/ControllerTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using CoreGraphics::CGRect;
using UIKit::make;
using UIKit::Selector;
using UIKit::UIApplication;
using UIKit::UIResponder;
using UIKit::UIView;
using UIKit::UIViewController;
using UIKit::UIWindow;
using Log = std::vector<std::string>;

// Writes "<name> <action>" for each action it performs.
class Answering : public UIKit::UIActionResponder {
public:
    // The log is shared, so several responders can write to one list, and a test can still read it
    // whatever becomes of them.
    Answering(std::string name, std::set<std::string> actions, std::shared_ptr<Log> log)
        : name_(std::move(name)), actions_(std::move(actions)), log_(std::move(log)) {}

    // The answer depends on the action's name alone, so it is the same for whichever sender asks.
    bool canPerformAction(const Selector& action, UIResponder*) const override { return actions_.contains(action.name); }
    void performAction(const Selector& action, UIResponder*, const UIKit::UIEvent*) override {
        log_->push_back(name_ + " " + action.name);
    }

private:
    std::string name_;
    std::set<std::string> actions_;
    std::shared_ptr<Log> log_;
};

// A text-field-like view: it can become first responder (unless told not to resign).
class FieldView : public UIView, public Answering {
public:
    FieldView(std::string name, std::set<std::string> actions, std::shared_ptr<Log> log)
        : UIView(CGRect{0, 0, 100, 30}), Answering(std::move(name), std::move(actions), std::move(log)) {}

    using Answering::canPerformAction;
    bool canBecomeFirstResponder() const override { return true; }
    bool canResignFirstResponder() const override { return resigns; }
    // While false, the field turns down both resigning and another view's attempt to take over. It
    // does not hold the status when the field leaves its window.
    bool resigns = true;
};

// The inherited constructor fills the Answering part, and the controller part is built with its
// default constructor. The second using line settles which canPerformAction a call on this class
// names, as it does in the other answering classes.
class ActingController : public UIViewController, public Answering {
public:
    using Answering::Answering;
    using Answering::canPerformAction;
};

// window → container controller → child controller → child's view → field, and a control in
// the child's view that sends actions to no target.
struct Hierarchy {
    // Members are built in the order they are declared, so the log has to come before the
    // responders that receive it.
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<ActingController> container = make<ActingController>("container", std::set<std::string>{"save:"}, log);
    std::shared_ptr<ActingController> child = make<ActingController>("child", std::set<std::string>{"childAction:"}, log);
    std::shared_ptr<FieldView> field = make<FieldView>("field", std::set<std::string>{"copy:"}, log);
    std::shared_ptr<UIKit::UIControl> control = make<UIKit::UIControl>(CGRect{0, 40, 100, 30});
    std::shared_ptr<UIWindow> window;

    Hierarchy() {
        // The container is in a window before anything is added to it, so the child's view joins a
        // live tree.
        window = UIKit::Testing::showInWindow(container);
        container->addChild(child);
        container->view()->addSubview(child->view());
        // Called once the child's view is in place, as the last step of adding a child controller.
        child->didMove(container);
        // The field and the control share a superview, so their chains are the same from the
        // child's view upwards.
        child->view()->addSubview(field);
        child->view()->addSubview(control);
    }
};

// Collects the start and then each next responder until there is none. The pointers do not keep
// their objects alive and serve to compare identity, so the hierarchy has to outlive the result. A
// loop in the chain would keep this from returning.
std::vector<const UIResponder*> chain(const UIResponder& start) {
    std::vector<const UIResponder*> found{&start};
    for (auto next = start.next(); next; next = next->next()) found.push_back(next.get());
    return found;
}

TEST(ResponderChainTests, RunsFromTheViewTreeThroughTheControllersAndTheWindowToTheApplication) {
    Hierarchy h;
    // A controller hands on to the view that its own view sits in. That is why the container's
    // view stands between the child and the container.
    const std::vector<const UIResponder*> expected{
        h.field.get(), h.child->view().get(), h.child.get(), h.container->view().get(),
        h.container.get(), h.window.get(), UIApplication::shared().get()};
    EXPECT_EQ(chain(*h.field), expected);
    EXPECT_EQ(h.container->view()->next(), h.container) << "a root view's next responder is its controller";
    EXPECT_EQ(UIApplication::shared()->next(), nullptr);

    // A child whose view is not shown has no next responder (its parent is not asked).
    auto offscreen = make<UIViewController>();
    h.container->addChild(offscreen);
    // Loading the view first makes sure that the missing next responder comes from the view having
    // no superview, and not from there being no view.
    offscreen->loadViewIfNeeded();
    EXPECT_EQ(offscreen->next(), nullptr);
    EXPECT_EQ(offscreen->view()->next(), offscreen);
}

class ActingNavigation : public UIKit::UINavigationController, public Answering {
public:
    ActingNavigation(std::shared_ptr<UIViewController> root, std::shared_ptr<Log> log)
        : UINavigationController(std::move(root)), Answering("navigation", {"save:"}, std::move(log)) {}
    using Answering::canPerformAction;
};

TEST(ResponderChainTests, ANavigationStackPassesActionsFromItsTopScreenUpToTheApplication) {
    auto log = std::make_shared<Log>();
    auto screen = make<ActingController>("screen", std::set<std::string>{"share:"}, log);
    auto field = make<FieldView>("field", std::set<std::string>{"copy:"}, log);
    auto navigation = make<ActingNavigation>(screen, log);
    auto window = UIKit::Testing::showInWindow(navigation);
    screen->view()->addSubview(field);

    const auto found = chain(*field);
    // The navigation controller may put views of its own between the screen and itself. The checks
    // therefore count from the front for the screen and from the back for the rest, and this
    // guards the indexing.
    ASSERT_GE(found.size(), 5u);
    EXPECT_EQ(found[1], screen->view().get());
    EXPECT_EQ(found[2], screen.get()) << "a root view's next responder is its controller";
    EXPECT_EQ(found[found.size() - 3], navigation.get());
    EXPECT_EQ(found[found.size() - 2], window.get());
    EXPECT_EQ(found.back(), UIApplication::shared().get());

    // The calls below name no sender, so the first responder is what gives the search a place to
    // start.
    ASSERT_TRUE(field->becomeFirstResponder());
    auto& application = *UIApplication::shared();
    // Each action is taken at a different height: save: climbs to the navigation controller,
    // share: stops at the screen and copy: stays with the field.
    EXPECT_TRUE(application.sendAction(Selector("save:"), nullptr, nullptr, nullptr));
    EXPECT_TRUE(application.sendAction(Selector("share:"), nullptr, nullptr, nullptr));
    EXPECT_TRUE(application.sendAction(Selector("copy:"), nullptr, nullptr, nullptr));
    EXPECT_FALSE(application.sendAction(Selector("nobody:"), nullptr, nullptr, nullptr));
    EXPECT_EQ(*log, (Log{"navigation save:", "screen share:", "field copy:"}));
}

// Runs the same steps for several ways of presenting. Whatever the style, the presented controller
// must hand on to its presenter, and a tap on the button must end in the presenter's save: action.
TEST(ResponderChainTests, AControlTappedInAPresentedScreenReachesTheControllerThatPresentedIt) {
    struct Case {
        const char* name;
        bool inNavigation;
        bool animated;
        UIKit::UIModalPresentationStyle style;
    };
    const Case cases[] = {
        {"a navigation stack as a sheet, animated", true, true, UIKit::UIModalPresentationStyle::automatic},
        {"a navigation stack as a sheet, at once", true, false, UIKit::UIModalPresentationStyle::automatic},
        {"a navigation stack over full screen", true, true, UIKit::UIModalPresentationStyle::overFullScreen},
        // The root's view leaves the window under a full-screen presentation.
        {"a navigation stack full screen", true, false, UIKit::UIModalPresentationStyle::fullScreen},
        {"a plain screen as a sheet", false, true, UIKit::UIModalPresentationStyle::automatic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A clock of its own for each case lets the transition pass without waiting. It has to
        // exist before the presentation starts.
        Dispatch::Testing::ManualClock clock;
        auto log = std::make_shared<Log>();
        auto root = make<ActingController>("root", std::set<std::string>{"save:"}, log);
        auto window = UIKit::Testing::showInWindow(root);
        auto screen = make<UIViewController>();
        auto button = make<UIKit::UIControl>(CGRect{20, 300, 120, 44});
        // With no target and no first responder, the search begins at the button itself.
        button->addTarget(nullptr, Selector("save:"), UIKit::UIControlEvent::touchUpInside());
        screen->view()->addSubview(button);
        std::shared_ptr<UIViewController> presented = screen;
        // From here on the presented controller is either the stack or the screen itself, while
        // the button stays in the screen's view in both cases.
        if (c.inNavigation) presented = make<UIKit::UINavigationController>(screen);
        presented->setModalPresentationStyle(c.style);

        root->present(presented, c.animated);
        // Time is advanced past the transition first, then the work queued on the main queue is
        // run. Both happen for the cases that are not animated too, so the checks below see a
        // settled presentation.
        clock.advance(UIViewController::presentationTransitionDuration);
        Dispatch::MainQueue::drain();
        ASSERT_EQ(root->presentedViewController(), presented);

        const auto found = chain(*screen);
        // In the plain case the screen is the presented controller and starts the chain, so there
        // is no stack to look for in between.
        if (c.inNavigation) {
            const auto navigation = std::find(found.begin(), found.end(), presented.get());
            ASSERT_NE(navigation, found.end()) << "the stack's screen goes up through its views";
            // Guards the dereference that follows, in case the chain ended at the stack.
            ASSERT_NE(navigation + 1, found.end());
            EXPECT_EQ(*(navigation + 1), root.get()) << "then to the presenter";
        }
        EXPECT_EQ(presented->next(), root);
        // The presenter, covered or not, hands on to the window and the application.
        ASSERT_GE(found.size(), 3u);
        // Counted from the end, because the number of responders below the presenter differs from
        // case to case.
        EXPECT_EQ(found[found.size() - 3], root.get());
        EXPECT_EQ(found[found.size() - 2], window.get());
        EXPECT_EQ(found.back(), UIApplication::shared().get());

        // The button measures 120 x 44, so (60, 22) is its centre in its own coordinates. A tap
        // takes window coordinates, and the place of the button in the window depends on the
        // presentation style.
        const auto centre = button->convert(CoreGraphics::CGPoint{60, 22}, window.get());
        UIKit::Testing::tap(*window, centre);
        // A single entry also shows that one tap performs the action once.
        EXPECT_EQ(*log, (Log{"root save:"}));
    }
}

TEST(ResponderChainTests, AnActionToNoTargetReachesTheFirstResponderThatAnswersItAndStopsAtTheApplication) {
    Hierarchy h;
    ASSERT_TRUE(h.field->becomeFirstResponder());
    auto& application = *UIApplication::shared();

    EXPECT_TRUE(application.sendAction(Selector("copy:"), nullptr, h.control.get(), nullptr));
    // The field does not answer save:, nor does the child, so the action climbs to the container.
    EXPECT_TRUE(application.sendAction(Selector("save:"), nullptr, h.control.get(), nullptr));
    EXPECT_FALSE(application.sendAction(Selector("nobody:"), nullptr, h.control.get(), nullptr))
        << "the walk passed the application and ended";
    EXPECT_EQ(*h.log, (Log{"field copy:", "container save:"}));

    // A control's action with no target takes the same route.
    h.log->clear();
    // Both actions hang on the same event and are sent in the order they were added, which the log
    // below depends on.
    h.control->addTarget(nullptr, Selector("copy:"), UIKit::UIControlEvent::touchUpInside());
    h.control->addTarget(nullptr, Selector("save:"), UIKit::UIControlEvent::touchUpInside());
    h.control->sendActions(UIKit::UIControlEvent::touchUpInside());
    EXPECT_EQ(*h.log, (Log{"field copy:", "container save:"}));
    // Returns the responder that would take the action, here the container three steps above the
    // child's view, and null if the walk finds none.
    EXPECT_EQ(h.field->targetForAction(Selector("save:"), nullptr), h.container);
    EXPECT_EQ(h.field->targetForAction(Selector("nobody:"), nullptr), nullptr);
}

TEST(ResponderChainTests, WithoutATakerOnTheFirstRespondersChainTheSendersChainIsTried) {
    // A second branch: a sibling child whose field can be first responder, so that the first
    // responder's chain misses the sender's controller.
    struct Case {
        const char* name;
        // If set, the first responder's chain runs through the sibling, the container, the window
        // and the application, and does not touch the child controller.
        bool firstResponderInSiblingBranch;
        std::string action;
        // An empty list also means that sending must return false.
        Log expected;
    };
    const Case cases[] = {
        {"no first responder: from the sender", false, "childAction:", {"child childAction:"}},
        {"first responder elsewhere, no taker on its chain: from the sender", true, "childAction:",
         {"child childAction:"}},
        {"a taker on the first responder's chain wins", true, "siblingAction:", {"sibling siblingAction:"}},
        {"nobody anywhere", true, "nobody:", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hierarchy h;
        auto sibling = make<ActingController>("sibling", std::set<std::string>{"siblingAction:"}, h.log);
        h.container->addChild(sibling);
        h.container->view()->addSubview(sibling->view());
        sibling->didMove(h.container);
        // It answers nothing itself, so an action that starts here has to climb to the sibling
        // controller.
        auto siblingField = make<FieldView>("siblingField", std::set<std::string>{}, h.log);
        sibling->view()->addSubview(siblingField);
        if (c.firstResponderInSiblingBranch) {
            ASSERT_TRUE(siblingField->becomeFirstResponder());
        }

        // The sender is the control in the child's branch for every case, so childAction: can be
        // reached from it even when the first responder is elsewhere.
        const bool performed = UIApplication::shared()->sendAction(Selector(c.action), nullptr, h.control.get(), nullptr);
        EXPECT_EQ(performed, !c.expected.empty());
        EXPECT_EQ(*h.log, c.expected);
    }
}

TEST(ResponderChainTests, OneFirstResponderPerWindowAndTheRulesForBecomingAndResigning) {
    Hierarchy h;
    auto log = std::make_shared<Log>();
    auto other = make<FieldView>("other", std::set<std::string>{}, log);
    auto detached = make<FieldView>("detached", std::set<std::string>{}, log);
    auto plain = make<UIView>(CGRect{0, 0, 10, 10});
    h.child->view()->addSubview(other);
    h.child->view()->addSubview(plain);

    EXPECT_FALSE(detached->becomeFirstResponder()) << "in no window";
    EXPECT_FALSE(plain->becomeFirstResponder()) << "cannot become first responder";
    EXPECT_TRUE(h.field->becomeFirstResponder());
    EXPECT_TRUE(h.field->becomeFirstResponder()) << "again: it stays";
    // The field agrees to resign, so the status passes to the other view in the same window.
    EXPECT_TRUE(other->becomeFirstResponder());
    EXPECT_FALSE(h.field->isFirstResponder());
    EXPECT_TRUE(other->isFirstResponder());
    EXPECT_EQ(h.window->firstResponder(), other);

    // A refusal blocks both ways of giving up the status: another view asking for it, and
    // resigning directly.
    other->resigns = false;
    EXPECT_FALSE(h.field->becomeFirstResponder()) << "the first responder will not resign";
    EXPECT_FALSE(other->resignFirstResponder());
    EXPECT_TRUE(other->isFirstResponder());
    other->resigns = true;
    EXPECT_TRUE(other->resignFirstResponder());
    EXPECT_EQ(h.window->firstResponder(), nullptr);
    EXPECT_TRUE(h.field->resignFirstResponder()) << "resigning what one does not have is fine";

    // Another window has its own; an action without a sender goes to the key window's.
    Hierarchy second;
    ASSERT_TRUE(h.field->becomeFirstResponder());
    ASSERT_TRUE(second.field->becomeFirstResponder());
    EXPECT_TRUE(h.field->isFirstResponder());
    // The second hierarchy was shown last and its window is key, so copy: reaches its field
    // although both windows have a first responder at this point.
    EXPECT_TRUE(second.window->isKeyWindow());
    EXPECT_TRUE(UIApplication::shared()->sendAction(Selector("copy:"), nullptr, nullptr, nullptr));
    EXPECT_EQ(*second.log, (Log{"field copy:"}));
    EXPECT_TRUE(h.log->empty());

    // A first responder that leaves its window is first no longer.
    h.field->removeFromSuperview();
    EXPECT_FALSE(h.field->isFirstResponder());
    EXPECT_EQ(h.window->firstResponder(), nullptr);
    h.child->view()->addSubview(h.field);
    EXPECT_FALSE(h.field->isFirstResponder()) << "put back, it has not become first again";

    // Nor one that refuses to resign, when a view above it leaves.
    h.field->resigns = false;
    // Refusing to resign does not stop the field from becoming first responder.
    ASSERT_TRUE(h.field->becomeFirstResponder());
    h.child->view()->removeFromSuperview();
    // The subtree is back in the same window before the checks, so they show that the status was
    // cleared on leaving and did not return.
    h.container->view()->addSubview(h.child->view());
    EXPECT_FALSE(h.field->isFirstResponder());
    EXPECT_EQ(h.window->firstResponder(), nullptr);
}

TEST(ResponderChainTests, ASharedActionReachesTheKeyWindowsFirstResponderWithNoSender) {
    const Selector find("findFirstResponderWithSender:");
    // A weak pointer records the receiver without keeping it alive, and is empty until the handler
    // has run.
    std::weak_ptr<UIResponder> found;
    // The handler refers to a local variable, so its registration must not outlast this test. It
    // is taken back near the end by registering null.
    UIResponder::registerSharedAction(find, [&](UIResponder& receiver, UIResponder*, const UIKit::UIEvent*) {
        found = receiver.weak_from_this();
    });
    Hierarchy h;
    // With neither a first responder nor a sender, the search has nowhere to start, and the
    // handler is not called.
    EXPECT_FALSE(UIApplication::shared()->sendAction(find, nullptr, nullptr, nullptr)) << "no first responder";
    EXPECT_EQ(found.lock(), nullptr);

    ASSERT_TRUE(h.field->becomeFirstResponder());
    // The field lists only copy:, so it is the shared registration that lets it receive this
    // action.
    EXPECT_TRUE(UIApplication::shared()->sendAction(find, nullptr, nullptr, nullptr));
    EXPECT_EQ(found.lock(), h.field);
    UIResponder::registerSharedAction(find, nullptr);
    EXPECT_FALSE(h.field->canPerformAction(find, nullptr));
}

} // namespace
