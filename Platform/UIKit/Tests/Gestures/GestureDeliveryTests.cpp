/*
 * Drives gesture recognizers with synthetic touches on a small window and checks who is called,
 * and in which order. Views and action targets append to one shared log, so a single list shows
 * how touch callbacks and recognizer actions interleave. A test builds a fresh scene, attaches and
 * configures its recognizers, sends touches in window coordinates and compares the log. Where time
 * matters, a ManualClock is moved by hand and the main queue drained before the result is read, so
 * no test has to sleep.
 */
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/Gestures/UILongPressGestureRecognizer.hpp"
#include "Platform/UIKit/Gestures/UIPanGestureRecognizer.hpp"
#include "Platform/UIKit/Gestures/UITapGestureRecognizer.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/Tests/Gestures/GestureTestSupport.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace GestureTesting;
using CoreGraphics::CGRect;
using testing::ElementsAre;
using UIKit::make;
using UIKit::UIGestureRecognizer;
using UIKit::UIGestureRecognizerState;
using UIKit::UILongPressGestureRecognizer;
using UIKit::UIPanGestureRecognizer;
using UIKit::UITapGestureRecognizer;
using UIKit::UIView;
namespace Testing = UIKit::Testing;

// A window with a container and, inside it, a content view; both log their touches.
struct Scene {
    // Declared before the views because members are initialized in this order and both views take
    // the log in their initializers.
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<UIKit::UIWindow> window = visibleWindow();
    std::shared_ptr<RecordingView> container = make<RecordingView>(CGRect{0, 0, 300, 300}, "container", log);
    std::shared_ptr<RecordingView> content = make<RecordingView>(CGRect{50, 50, 100, 100}, "content", log);
    // Owns the targets for the life of the scene. Recognizers do not keep their targets alive, so
    // a target held only inside attach() would be gone on return and no action would be logged.
    std::vector<std::shared_ptr<RecordingTarget>> targets;

    Scene() {
        window->addSubview(container);
        container->addSubview(content);
    }

    // Makes a recognizer with default settings, gives it a target that logs under the given name,
    // and adds it to the view. Callers set tap counts, delegates and the like on the returned
    // recognizer before they send touches.
    template <class Recognizer>
    std::shared_ptr<Recognizer> attach(UIView& view, const std::string& name) {
        auto recognizer = make<Recognizer>();
        auto target = std::make_shared<RecordingTarget>(name, log);
        recognizer->addTarget(target, &RecordingTarget::handle);
        targets.push_back(target);
        view.addGestureRecognizer(recognizer);
        return recognizer;
    }
};

// The recognizer sits on the container while the touch hits the content inside it. In both cases
// the action comes before the view's last callback; the setting only decides whether that callback
// is cancelled or ended.
TEST(GestureDeliveryTests, ATapReachesTheFrontMostViewAndItsRecognizerCancelsItsTouchesUnlessTurnedOff) {
    struct Case {
        bool cancelsTouchesInView;
        Log expected;
    };
    const Case cases[] = {
        {true, {"content.began", "tap:ended", "content.cancelled"}},
        {false, {"content.began", "tap:ended", "content.ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cancelsTouchesInView);
        Scene scene;
        // A sibling behind the content shows that the front-most view is hit.
        auto behind = make<RecordingView>(CGRect{50, 50, 100, 100}, "behind", scene.log);
        // Index 0 puts it under the content with the same frame. Were it hit instead,
        // "behind.began" would be in the log and the exact comparison would fail.
        scene.container->insertSubview(behind, 0);
        auto tap = scene.attach<UITapGestureRecognizer>(*scene.container, "tap");
        tap->setCancelsTouchesInView(c.cancelsTouchesInView);
        Testing::tap(*scene.window, {60, 60});
        EXPECT_EQ(*scene.log, c.expected);
        EXPECT_EQ(tap->state(), UIGestureRecognizerState::possible) << "reset once the touches are over";
    }
}

TEST(GestureDeliveryTests, ATapOutsideEveryRecognizersViewReachesOnlyTheView) {
    Scene scene;
    scene.attach<UITapGestureRecognizer>(*scene.content, "tap");
    // The point is inside the container (0 to 300) but outside the content (50 to 150), so the
    // content's recognizer has no part in this touch.
    Testing::tap(*scene.window, {200, 200});
    EXPECT_THAT(*scene.log, ElementsAre("container.began", "container.ended"));
}

TEST(GestureDeliveryTests, ASingleTapThatRequiresTheDoubleTapToFailWaitsForIt) {
    Dispatch::Testing::ManualClock clock;
    Scene scene;
    auto single = scene.attach<UITapGestureRecognizer>(*scene.content, "single");
    auto twice = scene.attach<UITapGestureRecognizer>(*scene.content, "double");
    twice->setNumberOfTapsRequired(2);
    // From here on the single tap may fire only after the double tap has failed, which one lone
    // tap brings about by letting the interval run out.
    single->require(twice);

    // One tap: nothing fires until the double tap has had its time.
    Testing::tap(*scene.window, {60, 60});
    Dispatch::MainQueue::drain();
    EXPECT_THAT(*scene.log, ElementsAre("content.began", "content.ended"));
    // The two advances bracket the deadline: 0.9 of the interval is still too early, and 0.9 + 0.2
    // = 1.1 is past it.
    clock.advance(UITapGestureRecognizer::maximumIntervalBetweenTaps * 0.9);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(scene.log->size(), 2u);
    clock.advance(UITapGestureRecognizer::maximumIntervalBetweenTaps * 0.2);
    Dispatch::MainQueue::drain();
    EXPECT_THAT(*scene.log, ElementsAre("content.began", "content.ended", "single:ended"));

    // Two taps: the double tap fires at once, the single tap never.
    scene.log->clear();
    Testing::tap(*scene.window, {60, 60}, 2);
    // The first touch ends normally because nothing has been recognized yet. Only the second,
    // during which the double tap fires, is cancelled in the view.
    EXPECT_THAT(*scene.log, ElementsAre("content.began", "content.ended", "content.began", "double:ended", "content.cancelled"));
    // Moves well past the waiting time to show that no late "single:ended" turns up after the
    // double tap.
    clock.advance(1);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(scene.log->size(), 5u);
    EXPECT_EQ(single->state(), UIGestureRecognizerState::possible);
    EXPECT_EQ(twice->state(), UIGestureRecognizerState::possible);

    // The second tap coming too late starts a new gesture: the first counts as a single tap.
    scene.log->clear();
    Testing::tap(*scene.window, {60, 60});
    clock.advance(1);
    Dispatch::MainQueue::drain();
    Testing::tap(*scene.window, {60, 60});
    clock.advance(1);
    Dispatch::MainQueue::drain();
    // Only the actions are counted here, since the touch entries between them do not matter: two
    // separate taps give two single taps and no double.
    EXPECT_EQ(std::count(scene.log->begin(), scene.log->end(), "single:ended"), 2);
    EXPECT_EQ(std::count(scene.log->begin(), scene.log->end(), "double:ended"), 0);
}

// Shows that the recognizer refers to its targets without owning them. Each target's only owner is
// a local pointer, so resetting that pointer destroys it, and the recognizer has to skip it from
// then on.
TEST(GestureDeliveryTests, AReleasedTargetIsNeverCalledAndOneReleasedMidTouchIsDropped) {
    Scene scene;
    auto pan = make<UIPanGestureRecognizer>();
    scene.content->addGestureRecognizer(pan);
    auto kept = std::make_shared<RecordingTarget>("kept", scene.log);
    auto released = std::make_shared<RecordingTarget>("released", scene.log);
    auto midTouch = std::make_shared<RecordingTarget>("midTouch", scene.log);
    pan->addTarget(kept, &RecordingTarget::handle);
    pan->addTarget(released, &RecordingTarget::handle);
    // The callable form is handed the target by reference. Capturing the shared pointer in the
    // lambda instead would keep the target alive and defeat the test.
    pan->addTarget(midTouch, [](RecordingTarget& target, UIGestureRecognizer& sender) { target.handle(sender); });
    released.reset();

    Testing::touchDown(*scene.window, {60, 60});
    // A move of 30 points is enough for the pan to begin. The two targets still alive are called
    // in the order they were added.
    Testing::touchMove(*scene.window, {90, 60});
    // Released between began and changed, so this target logs its began but neither the changed
    // nor the ended that "kept" goes on to receive.
    midTouch.reset();
    Testing::touchMove(*scene.window, {120, 60});
    Testing::touchUp(*scene.window, {120, 60});
    EXPECT_THAT(*scene.log, ElementsAre("content.began", "kept:began", "midTouch:began", "content.cancelled", "kept:changed",
                                        "kept:ended"));
}

// Recognition can be stopped in three ways: by the view under the touch, by the delegate when the
// gesture would begin, and by the delegate when the touch is offered. Each case changes one of
// these, or the tap count, and looks at both the recognizer and the view.
TEST(GestureDeliveryTests, TheViewsAndTheDelegateMayKeepARecognizerFromBeginning) {
    // The content refuses single-tap recognizers of other views (as a button does).
    class Refusing : public RecordingView {
    public:
        using RecordingView::RecordingView;
        bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override {
            // Only recognizers attached to some other view are turned away, and only single-tap
            // ones. The view's own recognizers and a double tap from the container go on to the
            // base class's answer.
            if (recognizer.view().get() != this && recognizer.recognizesSingleTap()) return false;
            return RecordingView::gestureRecognizerShouldBegin(recognizer);
        }
    };
    class Delegate : public UIKit::UIGestureRecognizerDelegate {
    public:
        bool begin = true;
        bool receive = true;
        bool gestureRecognizerShouldBegin(UIGestureRecognizer&) override { return begin; }
        bool gestureRecognizerShouldReceive(UIGestureRecognizer&, const UIKit::UITouch&) override { return receive; }
    };
    struct Case {
        const char* name;
        int taps;
        bool delegateBegins;
        bool delegateReceives;
        bool onRefusingView;
        bool fires;
    };
    const Case cases[] = {
        {"single tap over a plain view", 1, true, true, false, true},
        {"single tap over the refusing view", 1, true, true, true, false},
        {"double tap over the refusing view", 2, true, true, true, true},
        {"delegate says no", 1, false, true, false, false},
        {"delegate keeps the touch away", 1, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        auto refusing = make<Refusing>(CGRect{200, 200, 50, 50}, "refusing", scene.log);
        scene.container->addSubview(refusing);
        auto tap = scene.attach<UITapGestureRecognizer>(*scene.container, "tap");
        tap->setNumberOfTapsRequired(c.taps);
        auto delegate = std::make_shared<Delegate>();
        delegate->begin = c.delegateBegins;
        delegate->receive = c.delegateReceives;
        tap->setDelegate(delegate);
        // {210, 210} falls in the refusing view (200 to 250) and {60, 60} in the content (50 to
        // 150). Both views are inside the container that carries the recognizer.
        Testing::tap(*scene.window, c.onRefusingView ? CoreGraphics::CGPoint{210, 210} : CoreGraphics::CGPoint{60, 60}, c.taps);
        const bool fired = std::find(scene.log->begin(), scene.log->end(), "tap:ended") != scene.log->end();
        EXPECT_EQ(fired, c.fires);
        // A refused recognition leaves the view its touches.
        const std::string viewEnded = c.onRefusingView ? "refusing.ended" : "content.ended";
        // A single tap that fires cancels the view's touch, so no ended entry exists. A double tap
        // that fires cancels only its second touch: the first has already ended, so the entry is
        // there even though the recognizer fired.
        EXPECT_EQ(std::find(scene.log->begin(), scene.log->end(), viewEnded) != scene.log->end(), !c.fires || c.taps == 2);
    }
}

// Two recognizers on different views compete for one touch. Without a delegate the first to begin
// shuts the other out; with one that agrees, both run to their end.
TEST(GestureDeliveryTests, ARecognizerThatBeganExcludesTheOthersUnlessTheyMayRecognizeTogether) {
    class Together : public UIKit::UIGestureRecognizerDelegate {
    public:
        bool gestureRecognizerShouldRecognizeSimultaneouslyWith(UIGestureRecognizer&, UIGestureRecognizer&) override {
            return true;
        }
    };
    for (const bool together : {false, true}) {
        SCOPED_TRACE(together);
        Scene scene;
        // The pan is on the ancestor, the long press on the hit view: the press gets the touch
        // first but the pan begins first.
        Dispatch::Testing::ManualClock clock;
        auto press = scene.attach<UILongPressGestureRecognizer>(*scene.content, "press");
        // The 20-point move below would otherwise fail the press, whose default allowance is
        // already exceeded by 11 points. With 100 allowed, only the pan can be what keeps it from
        // beginning.
        press->setAllowableMovement(100);
        auto pan = scene.attach<UIPanGestureRecognizer>(*scene.container, "pan");
        auto delegate = std::make_shared<Together>();
        // Only the pan gets the delegate, so a yes from one of the two sides is enough for both to
        // recognize.
        if (together) pan->setDelegate(delegate);
        Testing::touchDown(*scene.window, {60, 60});
        Testing::touchMove(*scene.window, {80, 60});
        // Holds the touch past the press's duration after the pan has begun, so the press has its
        // chance to begin in both runs.
        clock.advance(1);
        Dispatch::MainQueue::drain();
        Testing::touchUp(*scene.window, {80, 60});
        if (together) {
            // The content is cancelled once, when the pan begins; the press beginning later does
            // not cancel it again. On lifting, the press on the hit view reports before the pan on
            // its ancestor.
            EXPECT_THAT(*scene.log, ElementsAre("content.began", "pan:began", "content.cancelled", "press:began", "press:ended",
                                                "pan:ended"));
        } else {
            EXPECT_THAT(*scene.log, ElementsAre("content.began", "pan:began", "content.cancelled", "pan:ended"));
        }
    }
}

// The cases lie close on either side of two limits: held for 0.4 or 0.6 seconds, and moved by 9 or
// 11 points. A press that fails leaves the view its normal ending, while one that begins cancels
// the view's touch.
TEST(GestureDeliveryTests, ALongPressBeginsAfterItsDurationAndFailsWhenLiftedEarlyOrMovedAway) {
    Dispatch::Testing::ManualClock clock;
    struct Case {
        const char* name;
        double held;
        CoreGraphics::CGFloat moveBy;
        Log expected;
    };
    const Case cases[] = {
        {"held long enough", 0.6, 0, {"content.began", "press:began", "content.cancelled", "press:ended"}},
        {"lifted early", 0.4, 0, {"content.began", "content.ended"}},
        {"moved too far first", 0.6, 11, {"content.began", "content.moved", "content.ended"}},
        {"moved within the allowance", 0.6, 9, {"content.began", "content.moved", "press:began", "content.cancelled", "press:ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.attach<UILongPressGestureRecognizer>(*scene.content, "press");
        // The moving cases spell out their touches because the move has to come before the clock
        // advances: the press is then judged on distance while its time is still running.
        if (c.moveBy == 0) {
            Testing::longPress(*scene.window, {60, 60}, c.held, clock);
        } else {
            Testing::touchDown(*scene.window, {60, 60});
            Testing::touchMove(*scene.window, {60 + c.moveBy, 60});
            clock.advance(c.held);
            Dispatch::MainQueue::drain();
            Testing::touchUp(*scene.window, {60 + c.moveBy, 60});
        }
        EXPECT_EQ(*scene.log, c.expected);
    }
}

// Records the translation at each action and the velocity at the last one, then checks both
// against a pan with known distance and time. Asking in the content's coordinates must take its
// scale into account.
TEST(GestureDeliveryTests, APanReportsItsTranslationAndVelocityInTheAskedViewsCoordinates) {
    Scene scene;
    // The content is drawn at twice its size: its points are half the window's.
    scene.content->setTransform(CoreGraphics::CGAffineTransform::makeScale(2, 2));
    auto pan = scene.attach<UIPanGestureRecognizer>(*scene.container, "pan");
    std::vector<CoreGraphics::CGPoint> translations;
    CoreGraphics::CGPoint velocity;
    CoreGraphics::CGPoint velocityInContent;
    // The value is never used. The pointer is there because an action needs a live target object,
    // and this one has to last until the pan is over.
    auto watcher = std::make_shared<int>(0);
    pan->addTarget(watcher, [&](int&, UIGestureRecognizer& g) {
        auto& p = static_cast<UIPanGestureRecognizer&>(g);
        translations.push_back(p.translation(nullptr));
        velocity = p.velocity(nullptr);
        velocityInContent = p.velocity(scene.content);
        // Runs during the second action, after 50 has been recorded. The count restarts there, so
        // the next action reports 25 rather than 75.
        if (translations.size() == 2) p.setTranslation({0, 0}, scene.content);
    });
    // 4 moves of 25 points over 0.5 seconds: 200 points per second.
    Testing::pan(*scene.window, {20, 20}, {120, 20}, 4, 0.5);
    // Stops the test on a wrong count, since the checks below index into the vector.
    ASSERT_EQ(translations.size(), 5u) << "began, three changes, ended";
    EXPECT_EQ(translations[0], (CoreGraphics::CGPoint{25, 0})) << "counted from touch down";
    EXPECT_EQ(translations[1], (CoreGraphics::CGPoint{50, 0}));
    // Reset to zero at 50: the rest counts from there.
    EXPECT_EQ(translations[2], (CoreGraphics::CGPoint{25, 0}));
    // The whole pan covers 100 points and 50 of them came before the reset. Lifting the touch adds
    // no movement of its own.
    EXPECT_EQ(translations[4], (CoreGraphics::CGPoint{50, 0}));
    EXPECT_NEAR(velocity.x, 200, 1e-6);
    EXPECT_EQ(velocity.y, 0);
    // One content point covers two window points, so 200 points per second in the window are 100
    // in the content.
    EXPECT_NEAR(velocityInContent.x, 100, 1e-6);
}

TEST(GestureDeliveryTests, APanBeginsOnlyPastItsThresholdAndEndsCancelledOrCancelsWhenTurnedOff) {
    struct Case {
        const char* name;
        // Sends the touches of one case. The recognizer is passed along for the cases that switch
        // it off or remove it halfway.
        std::function<void(UIKit::UIWindow&, UIPanGestureRecognizer&)> run;
        Log recognizerCalls;
    };
    const Case cases[] = {
        {"small move", [](UIKit::UIWindow& w, UIPanGestureRecognizer&) { Testing::pan(w, {60, 60}, {70, 60}, 2, 0.1); }, {}},
        {"cancelled touch",
         [](UIKit::UIWindow& w, UIPanGestureRecognizer&) {
             Testing::touchDown(w, {60, 60});
             Testing::touchMove(w, {90, 60});
             Testing::touchCancel(w);
         },
         {"pan:began", "pan:cancelled"}},
        {"turned off mid-gesture",
         [](UIKit::UIWindow& w, UIPanGestureRecognizer& pan) {
             Testing::touchDown(w, {60, 60});
             Testing::touchMove(w, {90, 60});
             // The touch is still down here. The pan reports cancelled once, and the move and lift
             // that follow add no further action.
             pan.setEnabled(false);
             Testing::touchMove(w, {100, 60});
             Testing::touchUp(w, {100, 60});
         },
         {"pan:began", "pan:cancelled"}},
        {"removed from its view mid-gesture",
         [](UIKit::UIWindow& w, UIPanGestureRecognizer& pan) {
             Testing::touchDown(w, {60, 60});
             Testing::touchMove(w, {90, 60});
             // shared_from_this() requires that a shared pointer already owns the recognizer, as
             // the one returned by attach() does. That pointer also keeps it alive after the
             // removal, so its state can be read at the end.
             pan.view()->removeGestureRecognizer(std::static_pointer_cast<UIPanGestureRecognizer>(pan.shared_from_this()));
             Testing::touchMove(w, {100, 60});
             Testing::touchUp(w, {100, 60});
         },
         {"pan:began", "pan:cancelled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        auto pan = scene.attach<UIPanGestureRecognizer>(*scene.content, "pan");
        c.run(*scene.window, *pan);
        Log calls;
        // Keeps just the pan's entries, because the view's own touch callbacks are not what these
        // cases compare. rfind() with position 0 matches only at the start, which makes it a
        // prefix test.
        std::copy_if(scene.log->begin(), scene.log->end(), std::back_inserter(calls),
                     [](const std::string& entry) { return entry.rfind("pan:", 0) == 0; });
        EXPECT_EQ(calls, c.recognizerCalls);
        // However the gesture went, never begun or cut short, the recognizer has to be ready for a
        // new one.
        EXPECT_EQ(pan->state(), UIGestureRecognizerState::possible);
    }
}

TEST(GestureDeliveryTests, OnlyAOneTouchOneTapRecognizerRecognizesASingleTap) {
    auto tap = make<UITapGestureRecognizer>();
    EXPECT_TRUE(tap->recognizesSingleTap());
    tap->setNumberOfTapsRequired(2);
    EXPECT_FALSE(tap->recognizesSingleTap());
    // Back to one tap, so that the second false comes from the number of touches alone.
    tap->setNumberOfTapsRequired(1);
    tap->setNumberOfTouchesRequired(2);
    EXPECT_FALSE(tap->recognizesSingleTap());
    EXPECT_FALSE(make<UIPanGestureRecognizer>()->recognizesSingleTap());
    EXPECT_FALSE(make<UILongPressGestureRecognizer>()->recognizesSingleTap());
}

// A recognizer belongs to one view at a time. Adding it to the container without removing it first
// must take it out of the content's list as well.
TEST(GestureDeliveryTests, ARecognizerMovedToAnotherViewLeavesTheFirst) {
    Scene scene;
    auto tap = scene.attach<UITapGestureRecognizer>(*scene.content, "tap");
    scene.container->addGestureRecognizer(tap);
    EXPECT_TRUE(scene.content->gestureRecognizers().empty());
    EXPECT_EQ(tap->view(), scene.container);
    scene.container->removeGestureRecognizer(tap);
    EXPECT_EQ(tap->view(), nullptr);
    // The recognizer is still alive through the local pointer but has no view, so the tap reaches
    // the content with no action logged and no cancellation.
    Testing::tap(*scene.window, {60, 60});
    EXPECT_THAT(*scene.log, ElementsAre("content.began", "content.ended"));
}

} // namespace
