/*
 * Provides the fixture and the screen type for tests of the navigation bar. The fixture owns a
 * manual clock, a log, the navigation controller and its window; show() ties them together, and
 * pass() is what moves time on. The screens made by screen() share the fixture's log, so the order
 * of callbacks across several screens can be read from one list. bar() and backgrounds() need
 * navigation to be set first, by show() or by the test itself.
 */
#pragma once

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/Testing/ControllerTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "TesselAppBase/Main/Navigation/NavigationBar.hpp"
#include "TesselAppBase/Main/Navigation/NavigationBarBackgroundView.hpp"
#include "TesselAppBase/Main/Navigation/NavigationController.hpp"
#include "TesselAppBase/Main/Navigation/NavigationPreferences.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace NavigationTesting {

using Style = TesselAppBase::NavigationBarBackgroundViewStyle;

// A screen with settable navigation preferences that writes its appearance callbacks into a
// shared log ("A.willAppear").
class Screen : public UIKit::UIViewController, public TesselAppBase::NavigationPreferences {
public:
    // The log must not be null, since each appearance callback writes through it. The name becomes
    // the title, which is also the prefix of the log entries.
    Screen(std::string name, Style style, UIKit::UIColorRef tint, std::shared_ptr<std::vector<std::string>> log)
        : style(style), tint(std::move(tint)), log_(std::move(log)) {
        setTitle(std::move(name));
    }

    // These answers come straight from the public fields, so a test can change a field at any
    // time; the new value counts from the next time the bar asks.
    Style preferredNavigationBarBackgroundStyle() const override { return style; }
    UIKit::UIColorRef preferredNavigationBarTintColor() const override { return tint; }
    bool disablesAutomaticNavigationBarAppearanceUpdate() const override { return disablesAutomaticUpdate; }
    bool prefersInteractivePopGestureRecognizerEnabled() const override { return popGestureEnabled; }

    void viewWillAppear(bool animated) override {
        UIKit::UIViewController::viewWillAppear(animated);
        note("willAppear");
    }
    void viewDidAppear(bool animated) override {
        UIKit::UIViewController::viewDidAppear(animated);
        note("didAppear");
    }
    void viewWillDisappear(bool animated) override {
        UIKit::UIViewController::viewWillDisappear(animated);
        note("willDisappear");
    }
    void viewDidDisappear(bool animated) override {
        UIKit::UIViewController::viewDidDisappear(animated);
        note("didDisappear");
    }

    Style style;
    UIKit::UIColorRef tint;
    bool disablesAutomaticUpdate = false;
    bool popGestureEnabled = true;

private:
    // The title is read at the time of the call, so changing it renames later entries; "?" stands
    // in for a missing title.
    void note(const char* what) { log_->push_back(title().value_or("?") + "." + what); }

    std::shared_ptr<std::vector<std::string>> log_;
};

// A manual clock, a log, and a navigation controller shown in a window.
class NavigationTest : public testing::Test {
protected:
    // The window goes first, then time moves on, so that work still scheduled runs while the clock
    // and the log exist.
    void TearDown() override {
        window.reset();
        pass(5);
    }

    std::shared_ptr<Screen> screen(const std::string& name, Style style = Style::opaque, UIKit::UIColorRef tint = nullptr) {
        return UIKit::make<Screen>(name, style, std::move(tint), log);
    }

    // The controller with the root, shown in a new key window; the log cleared.
    template <class Controller = TesselAppBase::NavigationController>
    std::shared_ptr<Controller> show(const std::shared_ptr<UIKit::UIViewController>& root) {
        // Controller has to derive from TesselAppBase::NavigationController to be stored in
        // navigation. The log is cleared last because showing the window already triggers the
        // root's appearance callbacks.
        auto made = UIKit::make<Controller>(root);
        navigation = made;
        window = UIKit::Testing::showInWindow(made);
        log->clear();
        return made;
    }

    // The queue is drained after the clock has moved, so that blocks the elapsed time put on the
    // main queue have run before the caller checks anything.
    void pass(double seconds) {
        clock.advance(seconds);
        Dispatch::MainQueue::drain();
    }

    TesselAppBase::NavigationBar& bar() const {
        // The cast is unchecked: the controller must have been created with this bar class.
        return static_cast<TesselAppBase::NavigationBar&>(*navigation->navigationBar());
    }

    // The backgrounds the bar shows, back to front: the current one, then the incoming one while
    // a transition runs.
    std::vector<std::shared_ptr<TesselAppBase::NavigationBarBackgroundView>> backgrounds() const {
        // Searches exactly two levels down, the children of the bar's direct subviews; a
        // background placed elsewhere would not be found.
        std::vector<std::shared_ptr<TesselAppBase::NavigationBarBackgroundView>> found;
        for (const auto& container : bar().subviews()) {
            for (const auto& view : container->subviews()) {
                if (auto background = std::dynamic_pointer_cast<TesselAppBase::NavigationBarBackgroundView>(view)) {
                    found.push_back(std::move(background));
                }
            }
        }
        return found;
    }

    // Declared first and so destroyed last, after the window and the controller that may still
    // have work scheduled on it.
    Dispatch::Testing::ManualClock clock;
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<TesselAppBase::NavigationController> navigation;
    std::shared_ptr<UIKit::UIWindow> window;
};

} // namespace NavigationTesting
