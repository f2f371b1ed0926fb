/*
 * Checks that the on-screen keyboard follows the first responder: focusing a text input raises it,
 * and ending the editing puts it away. The fixture holds a key window with two fields and a
 * tap-to-close recognizer, and logs keyboard notifications together with the first field's editing
 * events. Tests act through taps or direct calls, then drain the main queue for the "will"
 * notifications and advance the ManualClock through the animation for the "did" ones. Clearing the
 * log between steps limits each check to what the latest step caused.
 */
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/Controls/UITextField.hpp"
#include "Platform/UIKit/Controls/UITextView.hpp"
#include "Platform/UIKit/Gestures/UITapGestureRecognizer.hpp"
#include "Platform/UIKit/Testing/KeyboardTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/Tests/Application/NotificationLog.hpp"
#include "Platform/UIKit/Tests/Keyboard/KeyboardTestSupport.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using Names = std::vector<std::string>;
using UIKit::UIResponder;
using UIKit::UITextField;
using UIKit::UITextView;
using UIKit::UITraitCollection;
using UIKit::UIUserInterfaceSizeClass;

// Order matters in these four lists, as they are compared with the log element by element: the
// frame change comes before the show or hide.
const Names showing{"UIKeyboardWillChangeFrameNotification", "UIKeyboardWillShowNotification"};
const Names shown{"UIKeyboardDidChangeFrameNotification", "UIKeyboardDidShowNotification"};
const Names hiding{"UIKeyboardWillChangeFrameNotification", "UIKeyboardWillHideNotification"};
const Names hidden{"UIKeyboardDidChangeFrameNotification", "UIKeyboardDidHideNotification"};

// Takes the first list by value and appends to that copy, so the constants stay unchanged in
// expressions such as showing + shown.
Names operator+(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}


// Converting to nullptr gives window coordinates, which is what the tap helper expects. The view
// must already be in its window.
CGPoint centerOf(const UIKit::UIView& view) {
    const CGRect frame = view.convert(view.bounds(), nullptr);
    return {frame.midX(), frame.midY()};
}

// A field that will not give up editing unless forced.
class StubbornField : public UITextField {
public:
    bool canResignFirstResponder() const override { return false; }
};

// What a screen does to let a tap beside the fields put the keyboard away.
struct CloseOnTap {
    std::shared_ptr<UIKit::UIView> view;
    // Does nothing while no view is set, which lets a test switch tap-to-close off by resetting
    // the pointer.
    void close() {
        if (view) view->endEditing(true);
    }
};

class KeyboardFollowsFirstResponderTests : public ::testing::Test {
protected:
    void SetUp() override {
        Dispatch::MainQueue::drain();
        window->makeKeyAndVisible();
        window->addSubview(content);
        content->setFrame(window->bounds());
        // Makes the content grow and shrink with the window, since some tests resize the window
        // after this setup.
        content->setAutoresizingMask({UIKit::UIViewAutoresizing::flexibleWidth(), UIKit::UIViewAutoresizing::flexibleHeight()});
        content->addSubview(field);
        content->addSubview(otherField);
        const auto tap = UIKit::make<UIKit::UITapGestureRecognizer>();
        tap->addTarget(closer, &CloseOnTap::close);
        // The touch has to go on to the view under it; a recognizer that cancelled it would take
        // it away from that view.
        tap->setCancelsTouchesInView(false);
        content->addGestureRecognizer(tap);
        closer->view = content;
        // The shared list is itself the target, so each action receives it by reference and
        // appends its own word. Only this field is wired up; the other field's editing leaves no
        // trace here.
        field->addTarget(editing, UIKit::Selector("began"), [](Names& log) { log.push_back("began"); },
                         UIKit::UIControlEvent::editingDidBegin());
        field->addTarget(editing, UIKit::Selector("ended"), [](Names& log) { log.push_back("ended"); },
                         UIKit::UIControlEvent::editingDidEnd());
    }
    void TearDown() override {
        // Ends editing and plays out the hiding animation while the clock and window still exist,
        // so nothing is left running for the next test.
        window->endEditing(true);
        settle();
    }
    void advance(double seconds) {
        // Time moves first, so that whatever has become due is ready when the queue is drained.
        clock.advance(seconds);
        Dispatch::MainQueue::drain();
    }
    // The keyboard's move on the main queue, then its whole animation.
    void settle() {
        Dispatch::MainQueue::drain();
        advance(1);
    }
    // A tap on the view, then the main queue's turn.
    void tapOn(const UIKit::UIView& view) {
        UIKit::Testing::tap(*window, centerOf(view));
        Dispatch::MainQueue::drain();
    }
    // Checks every logged entry, and so passes on an empty log. Callers assert the expected names
    // first for that reason.
    void expectFrames(const CGRect& begin, const CGRect& end) {
        for (const auto& entry : log.entries()) {
            EXPECT_EQ(UIKitTests::keyboardRectUnder(entry.notification, UIResponder::keyboardFrameBeginUserInfoKey()), begin) << entry.name;
            EXPECT_EQ(UIKitTests::keyboardRectUnder(entry.notification, UIResponder::keyboardFrameEndUserInfoKey()), end) << entry.name;
        }
    }

    // Declared first, so it is created before the window, views and log and destroyed after them.
    Dispatch::Testing::ManualClock clock;
    std::shared_ptr<UIKit::UIWindow> window = UIKit::make<UIKit::UIWindow>(CGRect{0, 0, 390, 844});
    std::shared_ptr<UIKit::UIView> content = UIKit::make<UIKit::UIView>();
    std::shared_ptr<UITextField> field = UIKit::make<UITextField>(CGRect{20, 100, 300, 40});
    std::shared_ptr<UITextField> otherField = UIKit::make<UITextField>(CGRect{20, 160, 300, 40});
    std::shared_ptr<CloseOnTap> closer = std::make_shared<CloseOnTap>();
    std::shared_ptr<Names> editing = std::make_shared<Names>();
    // The probe supplies the text found in each entry's probed field. It reads the field member,
    // which is therefore declared earlier.
    UIKitTests::NotificationLog log{UIKitTests::keyboardNotificationNames(),
                                    [this] { return field->isFirstResponder() ? "first" : "not first"; }};
};

TEST_F(KeyboardFollowsFirstResponderTests, ATapOnAFieldRaisesTheKeyboardAndATapBesideItPutsItAway) {
    // Hidden, the keyboard sits just under the window's bottom edge at 844. Shown, its top is at
    // 844 - 336 = 508.
    const CGRect below{0, 844, 390, 336};
    const CGRect up{0, 508, 390, 336};

    tapOn(*field);
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(*editing, (Names{"began"}));
    EXPECT_EQ(log.names(), showing);
    advance(0.2);
    EXPECT_EQ(log.names(), showing) << "the did ones wait for the animation";
    // Completes the 0.25 seconds of the animation: 0.2 + 0.05.
    advance(0.05);
    ASSERT_EQ(log.names(), showing + shown);
    expectFrames(below, up);
    for (const auto& entry : log.entries()) {
        EXPECT_TRUE(entry.onMainThread);
        EXPECT_EQ(entry.probed, "first") << entry.name << ": editing has begun before the keyboard moves";
        EXPECT_EQ(entry.notification.userInfoValue(UIResponder::keyboardAnimationDurationUserInfoKey())->doubleValue(), 0.25);
        EXPECT_EQ(entry.notification.userInfoValue(UIResponder::keyboardAnimationCurveUserInfoKey())->int64Value(), 7);
    }
    EXPECT_EQ(UIKit::Testing::keyboardFrame(*window), up);

    // Beside the fields, on the screen's content.
    log.clear();
    // Well below both fields, which end at y = 140 and y = 200, so the tap lands on the content
    // itself.
    UIKit::Testing::tap(*window, {200, 400});
    Dispatch::MainQueue::drain();
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(*editing, (Names{"began", "ended"}));
    EXPECT_EQ(log.names(), hiding);
    // The keyboard already counts as gone when hiding starts, although the "did" notifications are
    // still to come.
    EXPECT_EQ(UIKit::Testing::keyboardFrame(*window), std::nullopt);
    advance(0.25);
    ASSERT_EQ(log.names(), hiding + hidden);
    expectFrames(up, below);
}

// The heights, from the bottom of the window (which fills its screen), by size class and
// orientation.
TEST_F(KeyboardFollowsFirstResponderTests, TheKeyboardsHeightFollowsTheSizeClassAndOrientation) {
    struct Case {
        const char* name;
        CGSize size;
        UIUserInterfaceSizeClass horizontal;
        UIUserInterfaceSizeClass vertical;
        double height;
    };
    const Case cases[] = {
        {"phone portrait", {390, 844}, UIUserInterfaceSizeClass::compact, UIUserInterfaceSizeClass::regular, 336},
        {"phone landscape", {844, 390}, UIUserInterfaceSizeClass::compact, UIUserInterfaceSizeClass::compact, 209},
        {"large phone landscape", {932, 430}, UIUserInterfaceSizeClass::regular, UIUserInterfaceSizeClass::compact, 209},
        {"tablet portrait", {820, 1180}, UIUserInterfaceSizeClass::regular, UIUserInterfaceSizeClass::regular, 320},
        {"tablet landscape", {1180, 820}, UIUserInterfaceSizeClass::regular, UIUserInterfaceSizeClass::regular, 398},
    };
    for (const Case& c : cases) {
        UIKit::Testing::setSize(*window, c.size);
        UIKit::Testing::setTraits(*window, UITraitCollection{.horizontalSizeClass = c.horizontal, .verticalSizeClass = c.vertical});
        // Lets everything set off by the resize finish before the log is cleared, so that only the
        // tap's notifications are compared.
        advance(1);
        log.clear();
        tapOn(*field);
        ASSERT_EQ(log.names(), showing) << c.name;
        // Both frames span the window's width and differ only in their top edge. In phone
        // landscape it goes from 390 to 390 - 209 = 181.
        expectFrames({0, c.size.height, c.size.width, c.height}, {0, c.size.height - c.height, c.size.width, c.height});
        // The keyboard must be down before the next case, because focusing a field while it is up
        // posts nothing.
        window->endEditing(true);
        settle();
    }
}

TEST_F(KeyboardFollowsFirstResponderTests, ARotationWhileItIsUpMovesItToTheNewBottomEdge) {
    tapOn(*field);
    advance(0.25);
    log.clear();

    UIKit::Testing::setSize(*window, {844, 390});
    advance(1);
    // A move to a new place posts the same four names as a first showing; only the begin frame
    // tells them apart.
    ASSERT_EQ(log.names(), showing + shown);
    // The begin frame is where the keyboard stood in portrait. The end frame uses the landscape
    // height, with its top at 390 - 209 = 181.
    expectFrames({0, 508, 390, 336}, {0, 181, 844, 209});
    EXPECT_EQ(UIKit::Testing::keyboardFrame(*window), (CGRect{0, 181, 844, 209}));

    // Down again, a rotation moves nothing.
    window->endEditing(true);
    // Lets the hiding finish so that its notifications are removed by the clear and not blamed on
    // the rotation.
    settle();
    log.clear();
    UIKit::Testing::setSize(*window, {390, 844});
    advance(1);
    EXPECT_EQ(log.names(), Names{});
}

TEST_F(KeyboardFollowsFirstResponderTests, AnotherInputTakingOverLeavesTheKeyboardWhereItIs) {
    const auto notes = UIKit::make<UITextView>(CGRect{20, 220, 300, 120});
    content->addSubview(notes);
    // No tap-to-close here: the inputs hand over between themselves.
    closer->view.reset();
    tapOn(*field);
    advance(0.25);
    log.clear();

    tapOn(*otherField);
    EXPECT_TRUE(otherField->isFirstResponder());
    // The first field has ended its editing. The other field's beginning is missing because it has
    // no target on this list.
    EXPECT_EQ(*editing, (Names{"began", "ended"}));
    tapOn(*notes);
    EXPECT_TRUE(notes->isFirstResponder());
    EXPECT_FALSE(otherField->isEditing());
    // A full second also rules out a delayed hide and show, not just an immediate one.
    advance(1);
    EXPECT_EQ(log.names(), Names{});
    EXPECT_EQ(UIKit::Testing::keyboardFrame(*window), (CGRect{0, 508, 390, 336}));

    // The test hook shows the same keyboard, not a second one.
    UIKit::Testing::showKeyboard(*window, 336);
    advance(1);
    EXPECT_EQ(log.names(), Names{});
}

TEST_F(KeyboardFollowsFirstResponderTests, OnlyAnInputThatTakesTextIsFocusedByATap) {
    const auto disabled = UIKit::make<UITextField>(CGRect{20, 220, 300, 40});
    disabled->setEnabled(false);
    const auto readOnly = UIKit::make<UITextView>(CGRect{20, 280, 300, 100});
    readOnly->setEditable(false);
    const auto editable = UIKit::make<UITextView>(CGRect{20, 400, 300, 100});
    content->addSubview(disabled);
    content->addSubview(readOnly);
    content->addSubview(editable);

    tapOn(*disabled);
    tapOn(*readOnly);
    EXPECT_EQ(window->firstResponder(), nullptr);
    advance(1);
    EXPECT_EQ(log.names(), Names{});

    // Created after the two ignored taps, so it holds just the editable view's own begin and end.
    const UIKitTests::NotificationLog textViewLog{{UITextView::textDidBeginEditingNotification(), UITextView::textDidEndEditingNotification()}};
    tapOn(*editable);
    EXPECT_TRUE(editable->isFirstResponder());
    EXPECT_TRUE(editable->isEditing());
    EXPECT_EQ(log.names(), showing);

    // Made read-only while editing, it gives up the keyboard.
    editable->setEditable(false);
    Dispatch::MainQueue::drain();
    EXPECT_FALSE(editable->isFirstResponder());
    EXPECT_EQ(textViewLog.names(), (Names{"UITextViewTextDidBeginEditingNotification", "UITextViewTextDidEndEditingNotification"}));
    // The clock has not moved since the tap, so the raising animation never finished. Neither pair
    // of "did" notifications is in the log.
    EXPECT_EQ(log.names(), showing + hiding);
}

TEST_F(KeyboardFollowsFirstResponderTests, AFieldThatLeavesItsWindowStopsEditingAndPutsTheKeyboardAway) {
    tapOn(*field);
    advance(0.25);
    log.clear();

    // The local pointer keeps the field alive outside the window. Editing ends during this call,
    // before the queue is drained; the keyboard follows in settle().
    field->removeFromSuperview();
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(*editing, (Names{"began", "ended"}));
    settle();
    EXPECT_EQ(log.names(), hiding + hidden);
}

TEST_F(KeyboardFollowsFirstResponderTests, AFieldInAWindowThatIsNotKeyRaisesNoKeyboard) {
    const auto other = UIKit::make<UIKit::UIWindow>(CGRect{0, 0, 390, 844});
    // Makes the window visible without making it key, so the fixture's window keeps that role.
    other->setHidden(false);
    const auto loose = UIKit::make<UITextField>(CGRect{20, 100, 300, 40});
    other->addSubview(loose);
    UIKit::Testing::tap(*other, centerOf(*loose));
    advance(1);
    // Focus and keyboard are separate here: the field does become first responder of its own
    // window, yet no keyboard comes up.
    EXPECT_TRUE(loose->isFirstResponder());
    EXPECT_EQ(log.names(), Names{});
    EXPECT_EQ(UIKit::Testing::keyboardFrame(*other), std::nullopt);
}

TEST_F(KeyboardFollowsFirstResponderTests, EndingEditingWithForceResignsAFieldThatRefuses) {
    const auto stubborn = UIKit::make<StubbornField>();
    // The class inherits no constructors, so the frame is set after it is made.
    stubborn->setFrame({20, 220, 300, 40});
    content->addSubview(stubborn);
    tapOn(*stubborn);
    ASSERT_TRUE(stubborn->isFirstResponder());
    advance(0.25);
    log.clear();

    // Without force the refusal stands. The call returns false, and the drain shows that no hiding
    // was queued either.
    EXPECT_FALSE(content->endEditing(false));
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(stubborn->isFirstResponder());
    EXPECT_EQ(log.names(), Names{});

    // Force overrides canResignFirstResponder(), and the keyboard then leaves as it does after any
    // normal end of editing.
    EXPECT_TRUE(content->endEditing(true));
    EXPECT_FALSE(stubborn->isFirstResponder());
    EXPECT_FALSE(stubborn->isEditing());
    settle();
    EXPECT_EQ(log.names(), hiding + hidden);
}

} // namespace
