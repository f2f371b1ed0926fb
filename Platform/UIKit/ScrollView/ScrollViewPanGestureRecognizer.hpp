#pragma once

#include "Platform/UIKit/Gestures/UIPanGestureRecognizer.hpp"

#include <memory>

namespace UIKit {
class UIScrollView;
}

namespace UIKit::detail {

// The scroll view's own pan: also tells the scroll view when a finger comes down on its content
// and when the gesture is over (every finger up, however it ended), so that a touch stops a
// deceleration and a lift without a drag lets it settle again.
class ScrollViewPanGestureRecognizer : public UIPanGestureRecognizer {
public:
    explicit ScrollViewPanGestureRecognizer(std::weak_ptr<UIScrollView> scrollView) : scrollView_(std::move(scrollView)) {}

    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;

protected:
    void reset() override;

private:
    std::weak_ptr<UIScrollView> scrollView_;
    bool touchReported_ = false;
};

} // namespace UIKit::detail
