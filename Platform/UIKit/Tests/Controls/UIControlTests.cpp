/*
 * Exercises a control from three sides: its state bits and alignment, its tracking of touches, and
 * its delivery of actions to targets. Tracking tests send synthetic touches through a window,
 * which hit-tests them to the control; the control updates its highlight and then sends events to
 * a recording target. Target-action tests mostly call sendActions directly and check who is
 * called, in what order and who stays alive. Controls hold targets weakly, so each test must own
 * its targets for as long as it expects calls. The action route is shared beyond a single control
 * and has to be restored after use.
 */
#include "Platform/UIKit/View/UIActionResponder.hpp"
#include "Platform/UIKit/Controls/UIActionRouting.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace UIKit {
namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using Event = UIControl::Event;
using Log = std::vector<std::string>;

// Writes each state change with what the getters say at that moment.
class ObservedControl : public UIControl {
public:
    using UIControl::UIControl;

    void setHighlighted(bool highlighted) override {
        // Read before the base call, which overwrites it; the entry can then show the transition,
        // such as "0->1".
        const bool before = isHighlighted();
        UIControl::setHighlighted(highlighted);
        // Booleans print as 0 or 1 and the state as its raw number, so "state 5" means selected
        // (4) plus highlighted (1).
        log.push_back("highlighted " + std::to_string(before) + "->" + std::to_string(isHighlighted()) +
                      " state " + std::to_string(state().rawValue));
    }
    void setSelected(bool selected) override {
        UIControl::setSelected(selected);
        log.push_back("selected " + std::to_string(isSelected()) + " state " + std::to_string(state().rawValue));
    }
    void setEnabled(bool enabled) override {
        UIControl::setEnabled(enabled);
        log.push_back("enabled " + std::to_string(isEnabled()) + " state " + std::to_string(state().rawValue));
    }

    Log log;
};

class Recorder {
public:
    // Notes the highlight at the time of the call and whether an event came along; a direct
    // sendActions gives just "plain".
    void record(UIControl& sender, const UIEvent* event) {
        log.push_back(std::string(sender.isHighlighted() ? "highlighted" : "plain") + (event ? " with event" : ""));
    }
    Log log;
};

TEST(UIControlStateTests, RawValuesAndCombinations) {
    using State = UIControl::State;
    EXPECT_EQ(State::normal().rawValue, 0u);
    EXPECT_EQ(State::highlighted().rawValue, 1u);
    EXPECT_EQ(State::disabled().rawValue, 2u);
    EXPECT_EQ(State::selected().rawValue, 4u);
    EXPECT_EQ(State::focused().rawValue, 8u);
    EXPECT_EQ(State::application().rawValue, 0x00FF0000u);
    // The application and reserved masks share no bits with each other or with the four low state
    // bits, so the parts combine without clashing.
    EXPECT_EQ(State::reserved().rawValue, 0xFF000000u);

    auto control = make<UIControl>();
    EXPECT_EQ(control->state(), State::normal());
    control->setSelected(true);
    control->setHighlighted(true);
    // Selected 4 plus highlighted 1 gives 5. Disabling below adds 2 for 7, so it clears neither of
    // the others.
    EXPECT_EQ(control->state().rawValue, 5u);
    control->setEnabled(false);
    EXPECT_EQ(control->state().rawValue, 7u);
}

TEST(UIControlStateTests, OverridesSeeTheStoredValueAfterCallingTheBase) {
    auto control = make<ObservedControl>();
    control->setSelected(true);
    control->setHighlighted(true);
    control->setHighlighted(false);
    control->setEnabled(false);
    // Each entry already carries the new state, so the base stores the value before it returns.
    // Disabling keeps the selection: 4 + 2 = 6.
    EXPECT_EQ(control->log, (Log{"selected 1 state 4", "highlighted 0->1 state 5", "highlighted 1->0 state 4",
                                 "enabled 0 state 6"}));
}

TEST(UIControlAlignmentTests, EffectiveHorizontalAlignmentFollowsTheLayoutDirection) {
    using H = UIControl::ContentHorizontalAlignment;
    struct Case {
        H set;
        // The expected result under each forced direction. Only leading and trailing differ
        // between the two: leading becomes left, then right.
        H leftToRight;
        H rightToLeft;
    };
    const Case cases[] = {
        {H::center, H::center, H::center}, {H::left, H::left, H::left},     {H::right, H::right, H::right},
        {H::fill, H::fill, H::fill},       {H::leading, H::left, H::right}, {H::trailing, H::right, H::left},
    };
    auto control = make<UIControl>();
    EXPECT_EQ(control->contentHorizontalAlignment(), H::center);
    EXPECT_EQ(control->contentVerticalAlignment(), UIControl::ContentVerticalAlignment::center);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.set));
        control->setContentHorizontalAlignment(c.set);
        control->setSemanticContentAttribute(UISemanticContentAttribute::forceLeftToRight);
        EXPECT_EQ(control->effectiveContentHorizontalAlignment(), c.leftToRight);
        control->setSemanticContentAttribute(UISemanticContentAttribute::forceRightToLeft);
        EXPECT_EQ(control->effectiveContentHorizontalAlignment(), c.rightToLeft);
        // Resolving the direction must not overwrite what was set: leading stays leading even
        // after it resolved to right.
        EXPECT_EQ(control->contentHorizontalAlignment(), c.set);
    }
}

// A control at (50, 50, 100, 40) in a 400 x 400 window, with every touch event recorded.
class UIControlTrackingTests : public ::testing::Test {
protected:
    void SetUp() override {
        window = make<UIWindow>(CGRect{0, 0, 400, 400});
        window->makeKeyAndVisible();
        control = make<ObservedControl>(CGRect{50, 50, 100, 40});
        window->addSubview(control);
        target = std::make_shared<Target>();
        // Every touch event gets its own short name, so a test can compare the exact sequence.
        // "primary" is registered too, and its absence from the expected logs shows that a plain
        // control does not send it.
        const std::pair<Event, const char*> events[] = {
            {Event::touchDown(), "down"},           {Event::touchDownRepeat(), "downRepeat"},
            {Event::touchDragInside(), "dragIn"},   {Event::touchDragOutside(), "dragOut"},
            {Event::touchDragEnter(), "enter"},     {Event::touchDragExit(), "exit"},
            {Event::touchUpInside(), "upInside"},   {Event::touchUpOutside(), "upOutside"},
            {Event::touchCancel(), "cancel"},       {Event::primaryActionTriggered(), "primary"},
        };
        for (const auto& [event, name] : events) {
            // Copies the name into a string the action owns. The "+h" suffix records whether the
            // control was highlighted when the event arrived, which reveals the order of highlight
            // change and send.
            control->addTarget(target, Selector(name), [name = std::string(name)](Target& t, UIControl& sender) {
                t.log.push_back(name + (sender.isHighlighted() ? "+h" : ""));
            }, event);
        }
    }

    struct Target {
        Log log;
    };

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<ObservedControl> control;
    // Owned here because the control keeps only a weak reference; without this pointer no event
    // would be logged.
    std::shared_ptr<Target> target;
};

TEST_F(UIControlTrackingTests, HighlightedWhileInsideAndTouchUpInsideOnReleaseInside) {
    Testing::touchDown(*window, {60, 60});
    EXPECT_TRUE(control->isHighlighted());
    EXPECT_TRUE(control->isTracking());
    Testing::touchMove(*window, {300, 300}); // well past the slop
    EXPECT_FALSE(control->isHighlighted());
    EXPECT_FALSE(control->isTouchInside());
    // A second move outside sends a drag but no second exit, since the boundary is not crossed
    // again.
    Testing::touchMove(*window, {320, 300});
    // Back within the bounds: the drag comes first, then the enter, both with the highlight
    // already restored.
    Testing::touchMove(*window, {140, 80});
    EXPECT_TRUE(control->isHighlighted());
    Testing::touchUp(*window, {140, 80});
    EXPECT_FALSE(control->isHighlighted());
    EXPECT_FALSE(control->isTracking());
    // Neither "exit" nor "upInside" carries "+h", so the highlight is cleared before those events
    // go out.
    EXPECT_EQ(target->log, (Log{"down+h", "dragOut", "exit", "dragOut", "dragIn+h", "enter+h", "upInside"}));
}

TEST_F(UIControlTrackingTests, ReleaseDecidesInsideOrOutsideWithTheSlop) {
    struct Case {
        // Where the finger lifts, in window points. On the right the limit is 150 + 70 = 220, so
        // 215 counts as inside and 225 as outside; on the left it is 50 - 70 = -20, so -25 is
        // outside.
        CGPoint up;
        const char* expected;
    };
    // The control spans x 50..150 and y 50..90; the slop adds 70 points on every side.
    const Case cases[] = {
        {{100, 70}, "upInside"},   {{215, 70}, "upInside"},   {{100, 155}, "upInside"},
        {{225, 70}, "upOutside"},  {{100, 170}, "upOutside"}, {{-25, 70}, "upOutside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected + std::string(" at ") + std::to_string(c.up.x) + "," + std::to_string(c.up.y));
        target->log.clear();
        // Each case starts at the control's centre, so only the release point decides the result.
        Testing::touchDown(*window, {100, 70});
        Testing::touchUp(*window, c.up);
        // Stops before back(), which is undefined on an empty vector.
        ASSERT_FALSE(target->log.empty());
        EXPECT_EQ(target->log.back(), c.expected);
        EXPECT_FALSE(control->isHighlighted());
    }
}

TEST_F(UIControlTrackingTests, CancelUnhighlightsAndSendsTouchCancel) {
    Testing::touchDown(*window, {60, 60});
    Testing::touchCancel(*window);
    EXPECT_FALSE(control->isHighlighted());
    EXPECT_FALSE(control->isTracking());
    // A cancel ends the touch with its own event and no touch-up, inside or outside.
    EXPECT_EQ(target->log, (Log{"down+h", "cancel"}));
}

TEST_F(UIControlTrackingTests, ARepeatedTapSendsTouchDownRepeat) {
    Testing::tap(*window, {60, 60}, 2);
    // The second tap sends the ordinary touch-down first and the repeat after it, so a target that
    // listens only for touch-down hears both taps.
    EXPECT_EQ(target->log, (Log{"down+h", "upInside", "down+h", "downRepeat+h", "upInside"}));
}

// Records what reaches the view behind the control in the responder chain.
class ChainView : public UIView {
public:
    using UIView::UIView;
    // Does not call the base, so touches stop here and are recorded once.
    void touchesBegan(const UITouchSet&, const UIEvent*) override { log.push_back("began"); }
    void touchesEnded(const UITouchSet&, const UIEvent*) override { log.push_back("ended"); }
    Log log;
};

TEST_F(UIControlTrackingTests, ADisabledControlTracksNothingAndPassesItsTouchesOn) {
    auto cell = make<ChainView>(CGRect{0, 0, 400, 400});
    window->addSubview(cell);
    // Moves the control from the window into the cell. The cell starts at the window's origin, so
    // the control keeps its place and (60, 60) still hits it.
    cell->addSubview(control);
    control->setEnabled(false);
    // Drops the entry that setEnabled(false) just wrote, so anything left at the end would come
    // from the tap.
    control->log.clear();

    EXPECT_EQ(window->hitTest({60, 60}, nullptr), control); // still the hit view
    Testing::tap(*window, {60, 60});
    EXPECT_TRUE(target->log.empty());
    EXPECT_TRUE(control->log.empty()); // never highlighted
    EXPECT_EQ(cell->log, (Log{"began", "ended"}));
}

TEST_F(UIControlTrackingTests, DisabledMidTouchLetsTheTouchGoWithoutEvents) {
    Testing::touchDown(*window, {60, 60});
    control->setEnabled(false);
    Testing::touchUp(*window, {60, 60});
    EXPECT_FALSE(control->isHighlighted());
    // Neither a touch-up nor a cancel follows: after disabling, the target hears nothing more of
    // this touch.
    EXPECT_EQ(target->log, (Log{"down+h"}));
}

TEST_F(UIControlTrackingTests, ControlsWithAPrimaryActionSendItOnReleaseInside) {
    class Button : public UIControl {
    public:
        using UIControl::UIControl;

    protected:
        // Opts in to the primary action, which a plain control does not send on release.
        bool sendsPrimaryActionOnTouchUpInside() const override { return true; }
    };
    auto button = make<Button>(CGRect{200, 200, 50, 50});
    window->addSubview(button);
    auto recorder = std::make_shared<Log>();
    button->addTarget(recorder, Selector("primary"), [](Log& l) { l.push_back("primary"); },
                      Event::primaryActionTriggered());
    Testing::tap(*window, {210, 210});
    Testing::touchDown(*window, {210, 210});
    // Released far beyond the button, whose right and bottom edges are at 250: even with 70 points
    // of slop the limit is 320, so no primary action is sent.
    Testing::touchUp(*window, {390, 390});
    EXPECT_EQ(*recorder, (Log{"primary"}));
}

// MARK: Target-action

TEST(UIControlTargetActionTests, AReleasedTargetIsNeverCalled) {
    auto window = make<UIWindow>(CGRect{0, 0, 200, 200});
    window->makeKeyAndVisible();
    auto control = make<UIControl>(CGRect{0, 0, 100, 100});
    window->addSubview(control);
    // Shared and captured by value, so the count stays readable after the target is gone.
    auto calls = std::make_shared<int>(0);
    {
        // Lives only to the end of this block; the control's registration does not prolong it.
        auto target = std::make_shared<Recorder>();
        control->addTarget(target, Selector("record:"), [calls](Recorder&) { ++*calls; }, Event::touchUpInside());
        control->sendActions(Event::touchUpInside());
        EXPECT_EQ(*calls, 1);
    }
    // Tries both ways in, a real tap and a direct send. The count stays at 1, and the dead target
    // also disappears from the queries below.
    Testing::tap(*window, {10, 10});
    control->sendActions(Event::touchUpInside());
    EXPECT_EQ(*calls, 1);
    EXPECT_TRUE(control->allTargets().empty());
    EXPECT_TRUE(control->allControlEvents().isEmpty());
}

TEST(UIControlTargetActionTests, TheStoreAnswersForTargetsActionsAndEvents) {
    auto control = make<UIControl>();
    auto first = std::make_shared<Recorder>();
    auto second = std::make_shared<Recorder>();
    control->addTarget(first, Selector("record:"), &Recorder::record, Event::touchUpInside());
    control->addTarget(first, Selector("record:"), &Recorder::record, Event::valueChanged()); // merged
    control->addTarget(second, Selector("other:"), [](Recorder&) {}, Event::touchDown());
    control->addTarget(nullptr, Selector("chain:"), Event::touchUpInside());

    // The registration without a target is not counted here, though actions(nullptr, ...) below
    // still finds it.
    EXPECT_EQ(control->allTargets().size(), 2u);
    EXPECT_EQ(control->allControlEvents(), Event::touchUpInside() | Event::valueChanged() | Event::touchDown());
    EXPECT_EQ(control->actions(first.get(), Event::valueChanged()), (std::vector<Selector>{Selector("record:")}));
    // No match answers nullopt rather than an empty list, so callers must test for a value before
    // using it.
    EXPECT_EQ(control->actions(second.get(), Event::touchUpInside()), std::nullopt);
    EXPECT_EQ(control->actions(nullptr, Event::touchUpInside()), (std::vector<Selector>{Selector("chain:")}));

    // One event sends once, in the order added, with the event it came with (none here).
    control->sendActions(Event::touchUpInside() | Event::valueChanged());
    // Both events in the mask match the merged registration, yet it is called once and not once
    // per event.
    EXPECT_EQ(first->log, (Log{"plain"}));

    // Takes away one event only; the same action stays registered for valueChanged.
    control->removeTarget(first, Selector("record:"), Event::touchUpInside());
    EXPECT_EQ(control->actions(first.get(), Event::touchUpInside()), std::nullopt);
    EXPECT_TRUE(control->actions(first.get(), Event::valueChanged()).has_value());
    // Null target, no action and all events act as wildcards together and empty the store,
    // including the entry with no target.
    control->removeTarget(nullptr, std::nullopt, Event::allEvents());
    EXPECT_TRUE(control->allTargets().empty());
    EXPECT_EQ(control->actions(nullptr, Event::touchUpInside()), std::nullopt);
}

TEST(UIControlTargetActionTests, AnActionMayReleaseItsTargetAndTheControl) {
    auto control = make<UIControl>();
    auto target = std::make_shared<Recorder>();
    std::weak_ptr<UIControl> weakControl = control;
    std::weak_ptr<Recorder> weakTarget = target;
    int calls = 0;
    // Captures the test's own pointers by reference so that the action can drop the last strong
    // ones it holds in the middle of the send.
    control->addTarget(target, Selector("a"), [&](Recorder& recorder) {
        target.reset();
        control.reset();
        recorder.log.push_back("still alive"); // both live until the action returns
        ++calls;
    }, Event::valueChanged());
    control->addTarget(target, Selector("b"), [&](Recorder&) { ++calls; }, Event::valueChanged());
    // The temporary from lock() keeps the control alive until the end of this statement, although
    // the action resets the other pointer. Once it goes, both weak pointers must have expired.
    weakControl.lock()->sendActions(Event::valueChanged());
    EXPECT_EQ(calls, 1); // the second target was gone by its turn
    EXPECT_TRUE(weakControl.expired());
    EXPECT_TRUE(weakTarget.expired());
}

// A view that wires its own control in setUp, as screens do, with a member function.
class Footer : public UIView {
public:
    // Created with the object, so it already exists when setUp runs.
    std::shared_ptr<UIControl> retry = make<UIControl>();
    Log log;

    void retryTapped(UIControl& sender) { log.push_back(&sender == retry.get() ? "retry" : "other"); }

protected:
    void setUp() override {
        UIView::setUp();
        addSubview(retry);
        // A weak pointer is available only once a shared pointer owns the view, so this belongs in
        // setUp; in the constructor weak_from_this would be empty.
        retry->addTarget(weak_from_this(), Selector("retryTapped:"), &Footer::retryTapped, Event::touchUpInside());
    }
};

TEST(UIControlTargetActionTests, AViewRegistersItsMemberFunctionInSetUpWithoutOwningItself) {
    auto footer = make<Footer>();
    // A separate owner, so the control outlives the footer and can send once more after it is
    // gone.
    const std::shared_ptr<UIControl> retry = footer->retry;
    retry->sendActions(Event::touchUpInside());
    EXPECT_EQ(footer->log, (Log{"retry"}));
    std::weak_ptr<Footer> weakFooter = footer;
    footer.reset();
    EXPECT_TRUE(weakFooter.expired()); // the control held it weakly
    // With the target gone this must do nothing; there is no result to compare, only a call that
    // must not reach the dead footer.
    retry->sendActions(Event::touchUpInside());
}

// A responder that answers some actions by name.
class AnsweringView : public UIView, public UIActionResponder {
public:
    using UIView::UIView;
    // Decides whether the search stops here: "save:" is accepted, and any other name is turned
    // down.
    bool canPerformAction(const Selector& action, UIResponder*) const override { return action.name == "save:"; }
    void performAction(const Selector& action, UIResponder* sender, const UIEvent*) override {
        // The suffix proves that the sender passed along is the control itself and not a view on
        // the way up.
        log.push_back(action.name + (dynamic_cast<UIControl*>(sender) ? " from control" : ""));
    }
    Log log;
};

TEST(UIControlTargetActionTests, ATargetOfNothingGoesUpTheChainToTheFirstThatAnswers) {
    auto outer = make<AnsweringView>();
    auto inner = make<UIView>();
    auto control = make<UIControl>();
    outer->addSubview(inner);
    inner->addSubview(control);
    control->addTarget(nullptr, Selector("save:"), Event::touchUpInside());
    // Nobody in the chain accepts this name, so it is dropped without disturbing "save:".
    control->addTarget(nullptr, Selector("unknown:"), Event::touchUpInside());
    control->sendActions(Event::touchUpInside());
    EXPECT_EQ(outer->log, (Log{"save: from control"}));

    // sendAction to a given target: it answers or nothing happens.
    control->sendAction(Selector("save:"), outer, nullptr);
    control->sendAction(Selector("unknown:"), outer, nullptr);
    // One entry from sendActions and one from the direct "save:"; the refused "unknown:" adds
    // none.
    EXPECT_EQ(outer->log.size(), 2u);

    // The application layer can take the route over.
    Log routed;
    // The route sees each action before the chain does, even "unknown:", which no view accepts.
    // Returning true reports it as handled.
    UIActionRouting::setRoute([&](const Selector& action, UIResponder*, const UIEvent*) {
        routed.push_back(action.name);
        return true;
    });
    control->sendActions(Event::touchUpInside());
    // Must be undone before the test ends: the route holds a reference to the local log and would
    // otherwise serve later sends.
    UIActionRouting::setRoute(nullptr);
    EXPECT_EQ(routed, (Log{"save:", "unknown:"}));
    // Still 2, so the outer view was not asked while the route was in place.
    EXPECT_EQ(outer->log.size(), 2u);
}

} // namespace
} // namespace UIKit
