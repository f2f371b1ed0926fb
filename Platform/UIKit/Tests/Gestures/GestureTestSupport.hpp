/*
 * Turns touch callbacks and recognizer actions into short strings, so that gesture tests can
 * compare whole sequences. Views and targets given the same Log write into it as they are called,
 * which puts their entries in one common order. The window helper supplies a visible key window to
 * place such views in.
 */
#pragma once

#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <memory>
#include <string>
#include <vector>

namespace GestureTesting {

using Log = std::vector<std::string>;

// A view that writes each touch callback it gets into a shared log.
class RecordingView : public UIKit::UIView {
public:
    RecordingView(const CoreGraphics::CGRect& frame, std::string name, std::shared_ptr<Log> log)
        : UIView(frame), name_(std::move(name)), log_(std::move(log)) {}

    // Each callback adds one entry however many touches the set holds. The base class is not
    // called from any of the four.
    void touchesBegan(const UIKit::UITouchSet&, const UIKit::UIEvent*) override { log_->push_back(name_ + ".began"); }
    void touchesMoved(const UIKit::UITouchSet&, const UIKit::UIEvent*) override { log_->push_back(name_ + ".moved"); }
    void touchesEnded(const UIKit::UITouchSet&, const UIKit::UIEvent*) override { log_->push_back(name_ + ".ended"); }
    void touchesCancelled(const UIKit::UITouchSet&, const UIKit::UIEvent*) override { log_->push_back(name_ + ".cancelled"); }

private:
    std::string name_;
    std::shared_ptr<Log> log_;
};

// An action target that writes "<name>:<state>" for each action.
class RecordingTarget {
public:
    RecordingTarget(std::string name, std::shared_ptr<Log> log) : name_(std::move(name)), log_(std::move(log)) {}

    // The state is read during the call and stored as text, because the recognizer itself moves on
    // to other states afterwards.
    void handle(UIKit::UIGestureRecognizer& recognizer) { log_->push_back(name_ + ":" + stateName(recognizer.state())); }

    static std::string stateName(UIKit::UIGestureRecognizerState state) {
        switch (state) {
        case UIKit::UIGestureRecognizerState::possible:
            return "possible";
        case UIKit::UIGestureRecognizerState::began:
            return "began";
        case UIKit::UIGestureRecognizerState::changed:
            return "changed";
        case UIKit::UIGestureRecognizerState::ended:
            return "ended";
        case UIKit::UIGestureRecognizerState::cancelled:
            return "cancelled";
        case UIKit::UIGestureRecognizerState::failed:
            return "failed";
        }
        // Reached only for a value that matches none of the enumerators; every named state returns
        // above.
        return "?";
    }

private:
    std::string name_;
    std::shared_ptr<Log> log_;
};

// The default size leaves room for the 300 by 300 container of the delivery tests.
inline std::shared_ptr<UIKit::UIWindow> visibleWindow(CoreGraphics::CGFloat width = 320, CoreGraphics::CGFloat height = 480) {
    auto window = UIKit::make<UIKit::UIWindow>(CoreGraphics::CGRect{0, 0, width, height});
    window->makeKeyAndVisible();
    return window;
}

} // namespace GestureTesting
