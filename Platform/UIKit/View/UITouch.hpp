#pragma once

#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/UIKit/View/UITouchPhase.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace UIKit {

class UITouch;
class UIView;
class UIWindow;

// The touches of one delivery (the platform's Set<UITouch>), each once.
using UITouchSet = std::vector<std::shared_ptr<UITouch>>;

// One finger on the screen, from touch down to lift. Its location is kept in its window's
// coordinates; location(in:) converts it.
class UITouch {
public:
    UITouch() = default;
    UITouch(const UITouch&) = delete;
    UITouch& operator=(const UITouch&) = delete;

    UITouchPhase phase() const { return phase_; }
    int64_t tapCount() const { return tapCount_; }
    double timestamp() const { return timestamp_; }
    // The view hit on touch down, and the window the touch is in; none once they are gone.
    std::shared_ptr<UIView> view() const { return view_.lock(); }
    std::shared_ptr<UIWindow> window() const { return window_.lock(); }

    // The location in the view's coordinates; in the window's without a view.
    CoreGraphics::CGPoint location(const UIView* view) const;
    CoreGraphics::CGPoint previousLocation(const UIView* view) const;

    // For the code that makes touches (the window's event source and UIKit::Testing).
    void setPhase(UITouchPhase phase) { phase_ = phase; }
    void setTapCount(int64_t count) { tapCount_ = count; }
    void setTimestamp(double timestamp) { timestamp_ = timestamp; }
    void setView(const std::shared_ptr<UIView>& view) { view_ = view; }
    void setWindow(const std::shared_ptr<UIWindow>& window) { window_ = window; }
    // Moves the touch: the old location becomes the previous one.
    void setLocationInWindow(CoreGraphics::CGPoint point) {
        previousLocationInWindow_ = hasLocation_ ? locationInWindow_ : point;
        locationInWindow_ = point;
        hasLocation_ = true;
    }
    CoreGraphics::CGPoint locationInWindow() const { return locationInWindow_; }

private:
    UITouchPhase phase_ = UITouchPhase::began;
    int64_t tapCount_ = 1;
    double timestamp_ = 0;
    std::weak_ptr<UIView> view_;
    std::weak_ptr<UIWindow> window_;
    CoreGraphics::CGPoint locationInWindow_;
    CoreGraphics::CGPoint previousLocationInWindow_;
    bool hasLocation_ = false;
};

} // namespace UIKit
