#pragma once

#include "Platform/UIKit/Bars/UINavigationBarDelegate.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizerDelegate.hpp"
#include "Platform/UIKit/Gestures/UIScreenEdgePanGestureRecognizer.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <memory>

namespace UIKit {
class UINavigationController;
}

namespace UIKit::detail {

// The navigation controller's view: it lays the bars and the shown view out, and keeps the pop
// gesture from beginning where it must not, whatever the gesture's delegate answers.
class NavigationContainerView final : public UIView {
public:
    NavigationContainerView(const CoreGraphics::CGRect& frame, std::weak_ptr<UINavigationController> controller);

    void layoutSubviews() override;
    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;

private:
    std::weak_ptr<UINavigationController> controller_;
};

// Speaks for the navigation controller to its bar (the back button pops the controller, which
// then updates the bar's items) and to its pop gesture, as that gesture's default delegate.
class NavigationLink final : public UINavigationBarDelegate, public UIGestureRecognizerDelegate {
public:
    explicit NavigationLink(std::weak_ptr<UINavigationController> controller) : controller_(std::move(controller)) {}

    bool navigationBarShouldPop(UINavigationBar& bar, UINavigationItem& item) override;
    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;

private:
    std::weak_ptr<UINavigationController> controller_;
};

// The pan from the leading edge: the left edge left to right, the right one right to left.
class NavigationPopGesture final : public UIScreenEdgePanGestureRecognizer {
protected:
    UIRectEdge activeEdges() const override;
};

} // namespace UIKit::detail
