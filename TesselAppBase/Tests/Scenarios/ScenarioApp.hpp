#pragma once

#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/Bars/UINavigationBar.hpp"
#include "Platform/UIKit/Bars/UITabBarItem.hpp"
#include "Platform/UIKit/Controls/UIImageView.hpp"
#include "Platform/UIKit/Testing/ApplicationTesting.hpp"
#include "Platform/UIKit/Testing/BarTesting.hpp"
#include "Platform/UIKit/Testing/ControllerTesting.hpp"
#include "Platform/UIKit/Testing/ScreenReading.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "TesselAppBase/Main/Errors/UnexpectedErrorRecorder.hpp"
#include "TesselAppBase/Main/Navigation/NavigationController.hpp"
#include "TesselAppBase/Tests/Scenarios/HostTabBarController.hpp"
#include "TesselAppBase/Tests/Scenarios/ScenarioScreen.hpp"
#include "TesselAppBase/Tests/Scenarios/ScenarioTracker.hpp"
#include "TesselAppBase/Tests/Support/RecordingCrashlytics.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Scenarios {

// The app as a host assembles it, shown in a key window of a phone's size: a tab bar controller
// (the app responder) over two tabs, "Recipes" and "Saved", each a navigation stack whose root
// screen shows its title in the bar. Tests drive it through touches, the window and the clock,
// and read what the window shows.
class ScenarioApp : public testing::Test {
protected:
    using Style = ScenarioScreen::Style;

    static constexpr CoreGraphics::CGSize portrait{375, 667};
    static constexpr CoreGraphics::CGSize landscape{667, 375};

    void SetUp() override {
        TesselAppBase::UnexpectedErrorRecorder::initialize(crashlytics);
        recipes = screen("Recipes");
        saved = screen("Saved");
        recipesTab = tab(recipes, "Recipes tab");
        savedTab = tab(saved, "Saved tab");
        host->setViewControllers({recipesTab, savedTab});
    }

    void TearDown() override {
        window.reset();
        pass(5);
        UIKit::Testing::resetApplication();
    }

    // The window appears with the app; what each scenario adds to a root screen goes before.
    void launch(CoreGraphics::CGSize size = portrait) {
        window = UIKit::Testing::showInWindow(host, size);
        window->setBackgroundColor(UIKit::UIColor::black());
        pass(1);
    }

    std::shared_ptr<ScenarioScreen> screen(const std::string& title, Style style = Style::opaque,
                                           UIKit::UIColorRef background = UIKit::UIColor::white()) {
        return UIKit::make<ScenarioScreen>(tracker, title, style, std::move(background));
    }

    // Time passes and the main queue runs what came due.
    void pass(double seconds) {
        clock.advance(seconds);
        Dispatch::MainQueue::drain();
        if (window) window->layoutIfNeeded();
    }

    std::optional<UIKit::Testing::VisibleText> shown(const std::string& text) const {
        return UIKit::Testing::findVisibleText(*window, text);
    }

    // What shows, for a failure's message: each visible text with its frame, front to back.
    std::string screenText() const {
        std::string described;
        for (const auto& text : UIKit::Testing::visibleTexts(*window)) {
            const auto& f = text.frame;
            described += "\n  \"" + text.text + "\" at (" + std::to_string(f.origin.x) + ", " + std::to_string(f.origin.y) +
                         ") " + std::to_string(f.size.width) + " x " + std::to_string(f.size.height);
        }
        return described;
    }

    static CoreGraphics::CGPoint centerOf(const CoreGraphics::CGRect& rect) {
        return {rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2};
    }

    // A finger on the text where it shows; false, touching nothing, when it does not show.
    bool tapText(const std::string& text) {
        const auto found = shown(text);
        if (!found) return false;
        UIKit::Testing::tap(*window, centerOf(found->frame));
        return true;
    }

    // The colour of the first image that shows in the view or below it and draws in one colour
    // (an icon, a chevron); none when no such image shows.
    static std::optional<UIKit::Testing::ScreenColor> imageColorIn(const UIKit::UIView& view) {
        const auto* image = dynamic_cast<const UIKit::UIImageView*>(&view);
        if (image && UIKit::Testing::visibleFrame(view)) {
            if (auto color = UIKit::Testing::renderedImageColor(*image)) return color;
        }
        for (const auto& subview : view.subviews()) {
            if (auto color = imageColorIn(*subview)) return color;
        }
        return std::nullopt;
    }

    // The bar of a tab's stack, as it shows on screen; none when it does not show.
    std::optional<CoreGraphics::CGRect> barFrame(const TesselAppBase::NavigationController& stack) const {
        return UIKit::Testing::visibleFrame(*stack.navigationBar());
    }

    Dispatch::Testing::ManualClock clock;
    Base::Testing::AssertionRecorder assertions;
    std::shared_ptr<TesselAppBaseTests::RecordingCrashlytics> crashlytics =
        std::make_shared<TesselAppBaseTests::RecordingCrashlytics>();
    std::shared_ptr<ScenarioTracker> tracker = std::make_shared<ScenarioTracker>();
    std::shared_ptr<HostTabBarController> host = UIKit::make<HostTabBarController>();
    std::shared_ptr<ScenarioScreen> recipes;
    std::shared_ptr<ScenarioScreen> saved;
    std::shared_ptr<TesselAppBase::NavigationController> recipesTab;
    std::shared_ptr<TesselAppBase::NavigationController> savedTab;
    std::shared_ptr<UIKit::UIWindow> window;

private:
    static std::shared_ptr<TesselAppBase::NavigationController> tab(const std::shared_ptr<ScenarioScreen>& root,
                                                                    const std::string& title) {
        auto stack = UIKit::make<TesselAppBase::NavigationController>(root);
        stack->setTabBarItem(std::make_shared<UIKit::UITabBarItem>(title, nullptr, 0));
        return stack;
    }
};

} // namespace Scenarios
