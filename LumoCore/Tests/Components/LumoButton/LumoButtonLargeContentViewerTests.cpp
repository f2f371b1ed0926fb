/*
 * Sends simulated touches through a window to check when a held press brings up the large content
 * viewer and which button the lift then taps. Each test calls start with a text size, presses one
 * of two buttons, and moves a manual clock forward with wait instead of sleeping. Taps land in one
 * counter per button, so a test can tell which of the two fired.
 */
#include "LumoCore/Main/Components/LumoButton/LumoButton.hpp"

#include "LumoCore/Tests/Support/ScopedTypography.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/Testing/ApplicationTesting.hpp"
#include "Platform/UIKit/Testing/BarTesting.hpp"
#include "Platform/UIKit/Testing/LargeContentViewerTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace LumoCore {
namespace {

using CoreGraphics::CGRect;
using UIKit::UIContentSizeCategory;
namespace Testing = UIKit::Testing;

struct Counter {
    int count = 0;
    void fire() { ++count; }
};

// Two buttons whose text keeps a fixed size, in a window at the user's text size.
class LumoButtonLargeContentViewerTests : public ::testing::Test {
protected:
    void start(UIContentSizeCategory textSize) {
        // Set before the window and buttons are made, so that they start out at this size.
        Testing::setPreferredContentSizeCategory(textSize);
        window = UIKit::make<UIKit::UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
        save = addButton("Save", {20, 700, 150, 44}, saves);
        share = addButton("Share", {200, 700, 150, 44}, shares);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        window.reset();
        Testing::resetApplication();
        Dispatch::MainQueue::drain();
    }
    std::shared_ptr<LumoButton> addButton(const char* label, const CGRect& frame, const std::shared_ptr<Counter>& taps) {
        LumoButton::Configuration configuration = LumoButton::Configuration::primaryGray();
        configuration.label.setValue(label, UIKit::UIControlState::normal());
        auto button = UIKit::make<LumoButton>(configuration);
        // Pins the text at the smallest size whatever start is given. The override is also what
        // makes a LumoButton add its viewer interaction.
        button->setOverrideContentSizeCategory(UIContentSizeCategory::extraSmall);
        button->setFrame(frame);
        button->addTarget(taps, UIKit::Selector("tapped:"), &Counter::fire, UIKit::UIControlEvent::touchUpInside());
        window->addSubview(button);
        return button;
    }
    void wait(double seconds) {
        // The clock moves first, so that work falling due at the new time has run by the end of
        // the drain.
        clock.advance(seconds);
        Dispatch::MainQueue::drain();
    }

    Dispatch::Testing::ManualClock clock;
    Tests::ScopedTypography typography{LumoConfiguration::FontPreference::custom, false};
    std::shared_ptr<UIKit::UIWindow> window;
    std::shared_ptr<LumoButton> save;
    std::shared_ptr<LumoButton> share;
    std::shared_ptr<Counter> saves = std::make_shared<Counter>();
    std::shared_ptr<Counter> shares = std::make_shared<Counter>();
};

TEST_F(LumoButtonLargeContentViewerTests, AtAnAccessibilitySizeAPressShowsTheLabelAndTheLiftTapsTheButtonUnderIt) {
    start(UIContentSizeCategory::accessibilityExtraLarge);

    Testing::touchDown(*window, Testing::centerInWindow(*save));
    EXPECT_TRUE(save->isHighlighted());
    wait(0.5);
    auto shown = Testing::shownLargeContentViewer(*window);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "Save");
    EXPECT_TRUE(shown->isFrontmost);
    // Half of the window's 390 by 844. The viewer is centred in the window, not over Save, whose
    // centre is (95, 722).
    EXPECT_NEAR(shown->frame.midX(), 195, 1e-9);
    EXPECT_NEAR(shown->frame.midY(), 422, 1e-9);
    EXPECT_FALSE(save->isHighlighted());

    Testing::touchMove(*window, Testing::centerInWindow(*share));
    shown = Testing::shownLargeContentViewer(*window);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "Share");
    // Share never received a touch down of its own, so its single tap comes from the lift in the
    // viewer.
    Testing::touchUp(*window, Testing::centerInWindow(*share));
    EXPECT_FALSE(Testing::shownLargeContentViewer(*window));
    EXPECT_EQ(shares->count, 1);
    EXPECT_EQ(saves->count, 0);
}

TEST_F(LumoButtonLargeContentViewerTests, AtAStandardSizeAPressStaysTheButtons) {
    start(UIContentSizeCategory::extraExtraExtraLarge);

    Testing::touchDown(*window, Testing::centerInWindow(*save));
    // Twice the hold that shows the viewer in the test above, so a viewer that was merely slower
    // would still be caught.
    wait(1);
    EXPECT_FALSE(Testing::shownLargeContentViewer(*window));
    EXPECT_TRUE(save->isHighlighted());
    Testing::touchUp(*window, Testing::centerInWindow(*save));
    EXPECT_EQ(saves->count, 1);
}

} // namespace
} // namespace LumoCore
