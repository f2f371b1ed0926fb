/*
 * Checks two ways a button deals with the system around it: when it offers the large content
 * viewer, and how its taps compete with gesture recognizers. The viewer tests change the content
 * size override on a button with no window and look at its interactions. The gesture tests place a
 * button in a cell inside a key window, send touches at window points, drain the main queue and
 * then compare counters; the draining comes first so that queued work has run before the counts
 * are read.
 */
#include "LumoCore/Main/Components/LumoButton/LumoButton.hpp"

#include "LumoCore/Tests/Support/ScopedTypography.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/Foundation/Testing/ScopedOperatingSystemVersion.hpp"
#include "Platform/UIKit/Gestures/UITapGestureRecognizer.hpp"
#include "Platform/UIKit/Testing/ApplicationTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UILargeContentViewerInteraction.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace LumoCore {
namespace {

using CoreGraphics::CGRect;
using UIKit::UIContentSizeCategory;
using Configuration = LumoButton::Configuration;

Configuration labelled(const char* text) {
    Configuration configuration = Configuration::primaryGray();
    configuration.label.setValue(text, UIKit::UIControlState::normal());
    return configuration;
}

// Looks for the button's own interaction object, so an unrelated one in the list does not count.
bool hasViewer(LumoButton& button) {
    const auto& interactions = button.interactions();
    return std::find(interactions.begin(), interactions.end(), button.largeContentViewerInteraction()) !=
           interactions.end();
}

TEST(LumoButtonLargeContentViewer, AddedForOrdinaryOverridesRemovedForAccessibilityOnesAndNone) {
    Tests::ScopedTypography typography{LumoConfiguration::FontPreference::custom, false};
    auto button = UIKit::make<LumoButton>(labelled("Save"));
    struct Step {
        UIContentSizeCategory category;
        bool viewer;
    };
    // One button goes through the steps in order, so the viewer is added, kept, removed, added
    // again and removed. Without the large step, a viewer that cannot come back would go
    // unnoticed.
    const Step steps[] = {
        {UIContentSizeCategory::extraSmall, true},
        {UIContentSizeCategory::extraExtraExtraLarge, true},
        {UIContentSizeCategory::accessibilityMedium, false},
        {UIContentSizeCategory::large, true},
        {UIContentSizeCategory::unspecified, false},
    };
    for (const Step& step : steps) {
        button->setOverrideContentSizeCategory(step.category);
        EXPECT_EQ(hasViewer(*button), step.viewer) << UIKit::UIContentSizeCategory(step.category).rawValue();
        // Two ordinary sizes follow each other at the start, which must not add the interaction
        // twice.
        EXPECT_LE(button->interactions().size(), 1u);
    }
    // The last step removed the viewer, so the interaction must no longer point to the button.
    EXPECT_EQ(button->largeContentViewerInteraction()->view(), nullptr);
}

TEST(LumoButtonLargeContentViewer, BeforeVersion13ThereIsNone) {
    Tests::ScopedTypography typography{LumoConfiguration::FontPreference::custom, false};
    // Has to be in place before the button is made, so that construction sees version 12.4 too.
    Foundation::Testing::ScopedOperatingSystemVersion legacy({12, 4, 0});
    auto button = UIKit::make<LumoButton>(labelled("Save"));
    EXPECT_FALSE(button->showsLargeContentViewer());
    EXPECT_FALSE(button->scalesLargeContentImage());
    // The same override gives a viewer in the test above; here it must leave the list empty.
    button->setOverrideContentSizeCategory(UIContentSizeCategory::extraSmall);
    EXPECT_TRUE(button->interactions().empty());
    EXPECT_EQ(button->layoutState().traitCollection.preferredContentSizeCategory, UIContentSizeCategory::extraSmall)
        << "the override still measures";
}

// A cell-like container with its own tap recognizers and a button inside it.
class LumoButtonGestures : public ::testing::Test {
protected:
    struct Counter {
        int count = 0;
        void fire() { ++count; }
    };

    void SetUp() override {
        window = UIKit::make<UIKit::UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
        cell = UIKit::make<UIKit::UIView>(CGRect{0, 100, 390, 80});
        window->addSubview(cell);
        button = UIKit::make<LumoButton>(labelled("Follow"));
        button->setFrame({250, 20, 120, 40});
        cell->addSubview(button);
        button->addTarget(buttonTaps, UIKit::Selector("follow:"), &Counter::fire,
                          UIKit::UIControlEvent::touchUpInside());
        window->layoutIfNeeded();
    }
    void TearDown() override {
        window.reset();
        UIKit::Testing::resetApplication();
        // Runs whatever is still queued while the clock and counters exist, so that nothing spills
        // into the next test.
        Dispatch::MainQueue::drain();
    }

    std::shared_ptr<UIKit::UITapGestureRecognizer> addTap(UIKit::UIView& view, int64_t taps,
                                                          const std::shared_ptr<Counter>& counter) {
        auto tap = UIKit::make<UIKit::UITapGestureRecognizer>();
        tap->setNumberOfTapsRequired(taps);
        tap->addTarget(counter, [](Counter& c, UIKit::UIGestureRecognizer& r) {
            // Counts a tap when it is recognized and ignores other states the action may be called
            // with.
            if (r.state() == UIKit::UIGestureRecognizerState::ended) c.fire();
        });
        view.addGestureRecognizer(tap);
        return tap;
    }

    Dispatch::Testing::ManualClock clock;
    Tests::ScopedTypography typography{LumoConfiguration::FontPreference::custom, false};
    std::shared_ptr<UIKit::UIWindow> window;
    std::shared_ptr<UIKit::UIView> cell;
    std::shared_ptr<LumoButton> button;
    std::shared_ptr<Counter> buttonTaps = std::make_shared<Counter>();
    // The button covers x 250 to 370 and, with the cell's top at 100, y 120 to 160 in the window,
    // so this is its centre. The other point is inside the cell, left of the button.
    const CoreGraphics::CGPoint onButton{310, 140};
    const CoreGraphics::CGPoint besideButton{100, 140};
};

TEST_F(LumoButtonGestures, AContainersSingleTapDoesNotTakeTheButtonsTap) {
    auto cellTaps = std::make_shared<Counter>();
    addTap(*cell, 1, cellTaps);

    UIKit::Testing::tap(*window, onButton);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(buttonTaps->count, 1);
    EXPECT_EQ(cellTaps->count, 0);

    // The same recognizer must still work next to the button, which shows that the zero above came
    // from the button and not from a recognizer that cannot fire.
    UIKit::Testing::tap(*window, besideButton);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(cellTaps->count, 1) << "beside the button the cell's tap works";
    EXPECT_EQ(buttonTaps->count, 1);
}

TEST_F(LumoButtonGestures, OtherRecognizersGetThePlatformsAnswer) {
    // A double tap of the container is not a single tap: the button leaves it alone.
    auto doubleTaps = std::make_shared<Counter>();
    addTap(*cell, 2, doubleTaps);
    UIKit::Testing::tap(*window, onButton, 2);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(doubleTaps->count, 1);

    // The button's own single-tap recognizer is its own business.
    auto ownTaps = std::make_shared<Counter>();
    addTap(*button, 1, ownTaps);
    // Puts time between the next tap and the double tap before it, so that they do not count as
    // one series.
    clock.advance(1);
    Dispatch::MainQueue::drain();
    UIKit::Testing::tap(*window, onButton);
    Dispatch::MainQueue::drain();
    // Just the recognizer's count is checked; whether the button's target fires as well is left
    // open.
    EXPECT_EQ(ownTaps->count, 1);
}

} // namespace
} // namespace LumoCore
