/*
 * Checks how a keyboard notification's dictionary becomes a KeyboardInfo, and how KeyboardHandler
 * passes such notifications on to its delegate. The KeyboardInfo tests build dictionaries by hand,
 * while the handler tests mostly raise and put away a keyboard on a test window and read what the
 * delegate recorded. Time is manual throughout the handler tests: after an action the clock has to
 * be moved and the main queue drained before the later callbacks can be expected. The handlers
 * listen to the default notification center, which the tests share.
 */
#include "TesselAppBase/Main/Keyboard/KeyboardHandler.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/Controls/UITextField.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"
#include "Platform/UIKit/Testing/ControllerTesting.hpp"
#include "Platform/UIKit/Testing/KeyboardTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIResponder.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "TesselAppBase/Main/Keyboard/KeyboardInfo.hpp"
#include "TesselAppBase/Main/Navigation/NavigationController.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using CoreGraphics::CGRect;
using Foundation::AnyValue;
using TesselAppBase::KeyboardHandler;
using TesselAppBase::KeyboardInfo;
using testing::ElementsAre;
using testing::IsEmpty;
using UIKit::UIResponder;
using UIKit::UIViewAnimationCurve;
namespace Testing = UIKit::Testing;

// Boxes the rectangle as an opaque shared pointer to const CGRect. One case below boxes a CGSize
// the same way, to show that the reader goes by the type in the box and not by the box alone.
AnyValue rect(const CGRect& value) { return AnyValue::opaque(std::make_shared<const CGRect>(value)); }

// An argument of nullopt leaves its key out altogether, so a missing entry can be tested apart
// from an entry of the wrong type.
AnyValue::Dictionary userInfo(std::optional<AnyValue> frame, std::optional<AnyValue> duration,
                              std::optional<AnyValue> curve) {
    AnyValue::Dictionary info;
    if (frame) info.set(UIResponder::keyboardFrameEndUserInfoKey(), *frame);
    if (duration) info.set(UIResponder::keyboardAnimationDurationUserInfoKey(), *duration);
    if (curve) info.set(UIResponder::keyboardAnimationCurveUserInfoKey(), *curve);
    return info;
}

// Each entry falls back on its own: the frame to the zero rectangle, the duration to 0 and the
// curve to 3. A bad value in one entry must not spoil the others.
TEST(KeyboardInfoTests, MissingOrMistypedEntriesTakeTheirFallbacks) {
    struct Case {
        const char* name;
        AnyValue::Dictionary info;
        CGRect frame;
        double duration;
        int64_t curve;
    };
    const CGRect keyboard{0, 500, 375, 300};
    // Numbers convert only where nothing is lost: the integer 1 is taken as duration 1 and the
    // double 2.0 as curve 2, but 2.5 is no whole number and gives the fallback 3. The boolean true
    // is not read as curve 1 either.
    const std::vector<Case> cases{
        {"complete", userInfo(rect(keyboard), 0.25, int64_t{7}), keyboard, 0.25, 7},
        {"empty", {}, CGRect::zero(), 0, 3},
        {"integer duration, whole double curve", userInfo(std::nullopt, int64_t{1}, 2.0), CGRect::zero(), 1, 2},
        {"wrong types", userInfo(AnyValue("frame"), AnyValue("long"), AnyValue(true)), CGRect::zero(), 0, 3},
        {"a rectangle's neighbours", userInfo(AnyValue::opaque(std::make_shared<const CoreGraphics::CGSize>(
                                                  CoreGraphics::CGSize{1, 2})),
                                              AnyValue(AnyValue::Array{}), 2.5),
         CGRect::zero(), 0, 3},
    };
    for (const Case& c : cases) {
        // Built from the dictionary alone; neither a window nor a posted notification is involved.
        const KeyboardInfo info(c.info);
        EXPECT_EQ(info.frame, c.frame) << c.name;
        EXPECT_EQ(info.duration, c.duration) << c.name;
        // Compared as a number, which shows that curve 7 comes through the enum type unchanged.
        EXPECT_EQ(static_cast<int64_t>(info.animationCurve), c.curve) << c.name;
    }
}

// The inset is the part of a view's height that the keyboard covers from below, measured in the
// view's own coordinates.
TEST(KeyboardInfoTests, BottomInsetAndRotationInAWindow) {
    const auto window = UIKit::make<UIKit::UIWindow>(CGRect{0, 0, 375, 800});
    window->setHidden(false);
    const auto view = UIKit::make<UIKit::UIView>(CGRect{0, 0, 375, 800});
    window->addSubview(view);
    const auto inner = UIKit::make<UIKit::UIView>(CGRect{0, 100, 375, 500});
    window->addSubview(inner);

    // Only the keyboard's top edge varies between the checks; width, height, duration and curve
    // stay fixed.
    const auto at = [](CoreGraphics::CGFloat y) { return KeyboardInfo(userInfo(rect({0, y, 375, 300}), 0.25, int64_t{7})); };
    // The view ends at 800 and the keyboard starts at 500, which leaves 300 covered.
    EXPECT_EQ(at(500).bottomInsetIn(*view), 300);
    // A top edge at 900 lies below the view's end at 800. The plain difference would be -100, so
    // the inset has to stop at 0.
    EXPECT_EQ(at(900).bottomInsetIn(*view), 0);
    // In a view that starts at 100: the keyboard's top is at 400 of its 500 points.
    EXPECT_EQ(at(500).bottomInsetIn(*inner), 100);
    // With no frame entry the top edge is 0, and plain subtraction would give the whole height of
    // 800. The expected 0 means that a missing frame counts as no keyboard.
    EXPECT_EQ(KeyboardInfo(AnyValue::Dictionary{}).bottomInsetIn(*view), 0);

    // A top edge at 375, equal to the window's width, is read as a rotation, and one at 500 is
    // not. The last view has the same size but is in no window, and then the answer is false.
    EXPECT_TRUE(at(375).isRotating(*view));
    EXPECT_FALSE(at(500).isRotating(*view));
    EXPECT_FALSE(at(375).isRotating(*UIKit::make<UIKit::UIView>(CGRect{0, 0, 375, 800})));
}

// Both lists grow together in note(), so infos[i] belongs to calls[i]. The infos are copies and
// can be read after the callback has returned.
class RecordingDelegate : public TesselAppBase::KeyboardHandlerDelegate {
public:
    void keyboardHandlerWillChangeKeyboard(KeyboardHandler&, const KeyboardInfo& i) override { note("willChange", i); }
    void keyboardHandlerWillShowKeyboard(KeyboardHandler&, const KeyboardInfo& i) override { note("willShow", i); }
    void keyboardHandlerWillHideKeyboard(KeyboardHandler&, const KeyboardInfo& i) override { note("willHide", i); }
    void keyboardHandlerDidChangeKeyboard(KeyboardHandler&, const KeyboardInfo& i) override { note("didChange", i); }
    void keyboardHandlerDidShowKeyboard(KeyboardHandler&, const KeyboardInfo& i) override { note("didShow", i); }
    void keyboardHandlerDidHideKeyboard(KeyboardHandler&, const KeyboardInfo& i) override { note("didHide", i); }

    std::vector<std::string> calls;
    std::vector<KeyboardInfo> infos;

private:
    void note(const char* name, const KeyboardInfo& info) {
        calls.emplace_back(name);
        infos.push_back(info);
    }
};

// Only the one it needs.
class WillShowDelegate : public TesselAppBase::KeyboardHandlerDelegate {
public:
    // The other callbacks are left to the base class, which therefore has to give them bodies:
    // were one pure virtual, this class could not be created.
    void keyboardHandlerWillShowKeyboard(KeyboardHandler&, const KeyboardInfo&) override { ++willShows; }
    int willShows = 0;
};

// The clock is declared first, so it is in place before the window and the handler are made and is
// destroyed after them. Keep that order when adding members.
struct KeyboardScene {
    Dispatch::Testing::ManualClock clock;
    std::shared_ptr<UIKit::UIWindow> window = UIKit::make<UIKit::UIWindow>(CGRect{0, 0, 375, 800});
    std::shared_ptr<KeyboardHandler> handler = std::make_shared<KeyboardHandler>(Foundation::NotificationCenter::default_());

    KeyboardScene() { window->setHidden(false); }
    // The clock moves before the queue is drained, so that work which the passing time puts on the
    // main queue also runs before the test goes on.
    void finish() {
        clock.advance(1);
        Dispatch::MainQueue::drain();
    }
};

TEST(KeyboardHandlerTests, AKeyboardShownAndHiddenOnAWindowReachesTheDelegate) {
    KeyboardScene scene;
    const auto delegate = std::make_shared<RecordingDelegate>();
    scene.handler->setDelegate(delegate);

    Testing::showKeyboard(*scene.window, 300);
    scene.finish();
    Testing::hideKeyboard(*scene.window);
    scene.finish();
    // In each phase the general change callback comes before the specific show or hide one, and
    // the "will" pair comes before the "did" pair.
    EXPECT_THAT(delegate->calls, ElementsAre("willChange", "willShow", "didChange", "didShow", "willChange", "willHide",
                                             "didChange", "didHide"));
    // Index 1 is the willShow call. Its frame is already the final one: a keyboard 300 high in a
    // window 800 high starts at 500.
    const KeyboardInfo& shown = delegate->infos[1];
    EXPECT_EQ(shown.frame, (CGRect{0, 500, 375, 300}));
    EXPECT_EQ(shown.duration, 0.25);
    EXPECT_EQ(static_cast<int64_t>(shown.animationCurve), 7);
    EXPECT_EQ(shown.bottomInsetIn(*scene.window), 300);
    EXPECT_EQ(delegate->infos.back().bottomInsetIn(*scene.window), 0);
}

TEST(KeyboardHandlerTests, NoUserInfoNoDelegateAndPartialDelegatesCallNothing) {
    KeyboardScene scene;
    const auto center = Foundation::NotificationCenter::default_();
    const auto delegate = std::make_shared<RecordingDelegate>();
    scene.handler->setDelegate(delegate);
    // Posted without user info, the notification is dropped, although KeyboardInfo could have
    // filled every field with a fallback.
    center->post(UIResponder::keyboardWillShowNotification());
    EXPECT_THAT(delegate->calls, IsEmpty());

    const auto partial = std::make_shared<WillShowDelegate>();
    // Replaces the recording delegate, whose list must therefore stay empty up to the last check
    // of this test.
    scene.handler->setDelegate(partial);
    Testing::showKeyboard(*scene.window, 300);
    Testing::hideKeyboard(*scene.window);
    scene.finish();
    // The whole cycle of showing and hiding reaches the one overridden method once.
    EXPECT_EQ(partial->willShows, 1);

    // The delegate is not kept alive; a handler that is gone hears nothing.
    {
        auto gone = std::make_shared<RecordingDelegate>();
        scene.handler->setDelegate(gone);
    }
    scene.handler.reset();
    Testing::showKeyboard(*scene.window, 300);
    scene.finish();
    EXPECT_THAT(delegate->calls, IsEmpty());
    Testing::hideKeyboard(*scene.window);
    scene.finish();
}

TEST(KeyboardHandlerTests, ATapOnTheViewForCloseEndsEditingButReachesTheViewsControls) {
    KeyboardScene scene;
    const auto content = UIKit::make<UIKit::UIView>(CGRect{0, 0, 375, 800});
    // Switched off beforehand, so that the check after setViewForClose proves that the handler
    // switches it on. A view without interaction would receive no taps.
    content->setUserInteractionEnabled(false);
    scene.window->addSubview(content);
    const auto field = UIKit::make<UIKit::UITextField>(CGRect{20, 100, 200, 40});
    content->addSubview(field);
    scene.handler->setViewForClose(content);
    EXPECT_TRUE(content->isUserInteractionEnabled());

    // Has to succeed for the test to mean anything: without focus, the later check that the field
    // lost it would pass by itself.
    ASSERT_TRUE(field->becomeFirstResponder());
    // The point lies clear of the field, which spans 20 to 220 across and 100 to 140 down.
    Testing::tap(*scene.window, {300, 600});
    scene.finish();
    EXPECT_FALSE(field->isFirstResponder());

    // The tap still reaches the view's own controls.
    ASSERT_EQ(content->gestureRecognizers().size(), 1u);
    EXPECT_FALSE(content->gestureRecognizers()[0]->cancelsTouchesInView());

    // Once the view is cleared, its recognizer acts on nothing.
    ASSERT_TRUE(field->becomeFirstResponder());
    scene.handler->setViewForClose(nullptr);
    // The same point as before, so the only difference is the cleared view, and the field keeps
    // its focus.
    Testing::tap(*scene.window, {300, 600});
    scene.finish();
    EXPECT_TRUE(field->isFirstResponder());
}

// As a screen uses it: a field on a stack's screen in the key window, the keyboard raised by a
// tap into the field, moved by a rotation, and put away by a tap beside it.
TEST(KeyboardHandlerTests, OnAScreenInTheKeyWindowTheDelegateFollowsTheKeyboardThroughATapARotationAndATapBeside) {
    Dispatch::Testing::ManualClock clock;
    const auto screen = UIKit::make<UIKit::UIViewController>();
    const auto field = UIKit::make<UIKit::UITextField>(CGRect{20, 200, 300, 40});
    screen->view()->addSubview(field);
    const auto window = Testing::showInWindow(UIKit::make<TesselAppBase::NavigationController>(screen), {390, 844});
    const auto handler = std::make_shared<KeyboardHandler>(Foundation::NotificationCenter::default_());
    const auto delegate = std::make_shared<RecordingDelegate>();
    handler->setDelegate(delegate);
    handler->setViewForClose(screen->view());
    const auto finish = [&] {
        clock.advance(1);
        Dispatch::MainQueue::drain();
    };
    // Clears both lists together, so that index 1 is again the second callback of the next step.
    const auto restart = [&] {
        delegate->calls.clear();
        delegate->infos.clear();
    };
    // Lets the window's presentation settle before the field's position is read.
    finish();

    // A null target converts to window coordinates, which the tap needs. The field's own frame is
    // relative to the screen's view.
    const CGRect fieldOnScreen = field->convert(field->bounds(), nullptr);
    Testing::tap(*window, {fieldOnScreen.midX(), fieldOnScreen.midY()});
    finish();
    EXPECT_TRUE(field->isFirstResponder());
    // Stops the test here if a call is missing, since infos[1] below would otherwise read past the
    // end.
    ASSERT_THAT(delegate->calls, ElementsAre("willChange", "willShow", "didChange", "didShow"));
    // The keyboard is 336 high in a window of 844, so its top is at 508.
    EXPECT_EQ(delegate->infos[1].frame, (CGRect{0, 508, 390, 336}));
    EXPECT_EQ(delegate->infos[1].bottomInsetIn(*screen->view()), 336);

    restart();
    Testing::setSize(*window, {844, 390});
    finish();
    // The rotation is reported as a further show with no hide in between, so a delegate must cope
    // with two shows in a row.
    ASSERT_THAT(delegate->calls, ElementsAre("willChange", "willShow", "didChange", "didShow"));
    // Measured against the new height: 390 less 209 gives 181.
    EXPECT_EQ(delegate->infos[1].frame, (CGRect{0, 181, 844, 209}));
    EXPECT_EQ(delegate->infos[1].bottomInsetIn(*screen->view()), 209);
    EXPECT_TRUE(field->isFirstResponder());

    restart();
    Testing::tap(*window, {600, 300});
    finish();
    EXPECT_FALSE(field->isFirstResponder());
    ASSERT_THAT(delegate->calls, ElementsAre("willChange", "willHide", "didChange", "didHide"));
    // Index 1 is willHide, so the inset is already 0 before the keyboard has finished leaving.
    EXPECT_EQ(delegate->infos[1].bottomInsetIn(*screen->view()), 0);
}

} // namespace
