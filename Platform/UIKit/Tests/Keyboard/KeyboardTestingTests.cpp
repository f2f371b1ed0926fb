/*
 * Drives the simulated keyboard with showKeyboard and hideKeyboard and checks which notifications
 * it posts, in what order and with which frames. The fixture owns a manual clock, a 390 x 844 key
 * window and a log that listens for the six keyboard names. A test calls the keyboard function,
 * reads the "will" entries at once, then moves time with advance() to let the "did" entries
 * arrive. Clearing the log between two keyboard calls keeps each list of names to a single
 * transition.
 */
#include "Platform/UIKit/Testing/KeyboardTesting.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/Tests/Application/NotificationLog.hpp"
#include "Platform/UIKit/Tests/Keyboard/KeyboardTestSupport.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CoreGraphics::CGRect;
using UIKit::UIResponder;

using UIKitTests::keyboardNotificationNames;
// A pointer to the shared helper, which fails the test and returns the null rectangle when the key
// is missing, so a missing frame does not crash the loops below.
const auto rectUnder = UIKitTests::keyboardRectUnder;

// The names are compared as literal text because observers may match on the raw string. The order
// is that of keyboardNotificationNames(), not the order of posting.
TEST(KeyboardNamesTests, NamesAndKeysAreThePlatformTexts) {
    std::vector<std::string> names;
    for (const auto& name : keyboardNotificationNames()) names.push_back(name.rawValue);
    EXPECT_EQ(names, (std::vector<std::string>{"UIKeyboardWillShowNotification", "UIKeyboardDidShowNotification",
                                               "UIKeyboardWillHideNotification", "UIKeyboardDidHideNotification",
                                               "UIKeyboardWillChangeFrameNotification",
                                               "UIKeyboardDidChangeFrameNotification"}));
    EXPECT_EQ(UIResponder::keyboardFrameBeginUserInfoKey(), "UIKeyboardFrameBeginUserInfoKey");
    EXPECT_EQ(UIResponder::keyboardFrameEndUserInfoKey(), "UIKeyboardFrameEndUserInfoKey");
    EXPECT_EQ(UIResponder::keyboardAnimationDurationUserInfoKey(), "UIKeyboardAnimationDurationUserInfoKey");
    EXPECT_EQ(UIResponder::keyboardAnimationCurveUserInfoKey(), "UIKeyboardAnimationCurveUserInfoKey");
    EXPECT_EQ(UIResponder::keyboardIsLocalUserInfoKey(), "UIKeyboardIsLocalUserInfoKey");
}

class KeyboardTestingTests : public ::testing::Test {
protected:
    // Work left on the main queue by an earlier test runs here, before this test touches the
    // keyboard.
    void SetUp() override {
        Dispatch::MainQueue::drain();
        window_ = UIKit::make<UIKit::UIWindow>(CGRect{0, 0, 390, 844});
        window_->makeKeyAndVisible();
    }
    // Moving the clock makes delayed work due and the drain runs it, so both steps are needed in
    // this order. advance(0) still drains, which the zero-duration test relies on.
    void advance(double seconds) {
        clock_.advance(seconds);
        Dispatch::MainQueue::drain();
    }

    // Members are destroyed in reverse order, so the log goes first, then the window, and the
    // clock outlives both.
    Dispatch::Testing::ManualClock clock_;
    std::shared_ptr<UIKit::UIWindow> window_;
    UIKitTests::NotificationLog log_{keyboardNotificationNames()};
};

TEST_F(KeyboardTestingTests, ShowAndHidePostTheSixNotificationsInThePlatformsOrder) {
    // The value 7 is cast into the enum to check that the raw curve number reaches the
    // notification unchanged.
    UIKit::Testing::showKeyboard(*window_, 300, {.duration = 0.25, .curve = static_cast<UIKit::UIViewAnimationCurve>(7)});
    EXPECT_EQ(log_.names(), (std::vector<std::string>{"UIKeyboardWillChangeFrameNotification", "UIKeyboardWillShowNotification"}));
    advance(0.2);
    EXPECT_EQ(log_.entries().size(), 2u) << "the did ones wait for the animation";
    // 0.2 + 0.05 reaches the 0.25 second duration exactly, which is when the "did" pair is due.
    advance(0.05);
    EXPECT_EQ(log_.names(), (std::vector<std::string>{"UIKeyboardWillChangeFrameNotification", "UIKeyboardWillShowNotification",
                                                      "UIKeyboardDidChangeFrameNotification", "UIKeyboardDidShowNotification"}));
    for (const auto& entry : log_.entries()) {
        const auto& n = entry.notification;
        EXPECT_TRUE(entry.onMainThread);
        // The keyboard starts just below the window, at y = 844, and ends at 844 - 300 = 544. All
        // four entries carry the same two frames, the "did" ones included.
        EXPECT_EQ(rectUnder(n, UIResponder::keyboardFrameBeginUserInfoKey()), (CGRect{0, 844, 390, 300})) << entry.name;
        EXPECT_EQ(rectUnder(n, UIResponder::keyboardFrameEndUserInfoKey()), (CGRect{0, 544, 390, 300})) << entry.name;
        EXPECT_EQ(n.userInfoValue(UIResponder::keyboardAnimationDurationUserInfoKey())->doubleValue(), 0.25);
        EXPECT_EQ(n.userInfoValue(UIResponder::keyboardAnimationCurveUserInfoKey())->int64Value(), 7);
        EXPECT_EQ(n.userInfoValue(UIResponder::keyboardIsLocalUserInfoKey())->boolValue(), true);
    }
    EXPECT_EQ(UIKit::Testing::keyboardFrame(*window_), (CGRect{0, 544, 390, 300}));

    // Without this the four entries from showing would stay in front of those from hiding.
    log_.clear();
    UIKit::Testing::hideKeyboard(*window_, {.duration = 0.1, .curve = UIKit::UIViewAnimationCurve::easeOut});
    // The frame is gone as soon as hiding begins, before the 0.1 second animation has run.
    EXPECT_EQ(UIKit::Testing::keyboardFrame(*window_), std::nullopt);
    advance(0.1);
    EXPECT_EQ(log_.names(), (std::vector<std::string>{"UIKeyboardWillChangeFrameNotification", "UIKeyboardWillHideNotification",
                                                      "UIKeyboardDidChangeFrameNotification", "UIKeyboardDidHideNotification"}));
    for (const auto& entry : log_.entries()) {
        const auto& n = entry.notification;
        // Hiding swaps the two frames: it begins at the shown one and ends below the window, with
        // the height still 300.
        EXPECT_EQ(rectUnder(n, UIResponder::keyboardFrameBeginUserInfoKey()), (CGRect{0, 544, 390, 300}));
        EXPECT_EQ(rectUnder(n, UIResponder::keyboardFrameEndUserInfoKey()), (CGRect{0, 844, 390, 300}));
        EXPECT_EQ(n.userInfoValue(UIResponder::keyboardAnimationCurveUserInfoKey())->int64Value(), 2);
    }
}

TEST_F(KeyboardTestingTests, HidingWithoutAKeyboardPostsNothing) {
    UIKit::Testing::hideKeyboard(*window_);
    // A full second gives a delayed notification time to show up if one had been scheduled.
    advance(1);
    EXPECT_TRUE(log_.entries().empty());
}

// A new height while shown starts from the old frame; frames are in screen coordinates, so a
// window away from the origin moves them with it.
TEST_F(KeyboardTestingTests, ChangingHeightStartsFromTheShownFrame) {
    // The bottom edge lies at 20 + 600 = 620, so a height of 200 puts the keyboard at y = 420 and
    // 250 puts it at 370. The x of 10 and the width of 300 come from the window.
    auto window = UIKit::make<UIKit::UIWindow>(CGRect{10, 20, 300, 600});
    UIKit::Testing::showKeyboard(*window, 200, {.duration = 0});
    advance(0);
    log_.clear();
    UIKit::Testing::showKeyboard(*window, 250, {.duration = 0});
    advance(0);
    // An assertion rather than an expectation, because the checks below index the first entry.
    ASSERT_EQ(log_.names(), (std::vector<std::string>{"UIKeyboardWillChangeFrameNotification", "UIKeyboardWillShowNotification",
                                                      "UIKeyboardDidChangeFrameNotification", "UIKeyboardDidShowNotification"}));
    EXPECT_EQ(rectUnder(log_.entries()[0].notification, UIResponder::keyboardFrameBeginUserInfoKey()),
              (CGRect{10, 420, 300, 200}));
    EXPECT_EQ(rectUnder(log_.entries()[0].notification, UIResponder::keyboardFrameEndUserInfoKey()),
              (CGRect{10, 370, 300, 250}));
    // The other window has no keyboard.
    EXPECT_EQ(UIKit::Testing::keyboardFrame(*window_), std::nullopt);
    // Takes the keyboard down and runs the pending posts while this local window still exists.
    UIKit::Testing::hideKeyboard(*window, {.duration = 0});
    advance(0);
}

} // namespace
