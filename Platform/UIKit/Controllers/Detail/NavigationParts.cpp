/*
 * Connects the navigation controller's container view, bar and pop gesture back to it. Layout
 * passes end in layoutBars, the back button becomes an animated popViewController, and both
 * gesture checks ask popGestureMayBegin. The controller is held weakly, since it owns these
 * objects itself and strong references would keep it alive.
 */
#include "Platform/UIKit/Controllers/Detail/NavigationParts.hpp"

#include "Platform/UIKit/Controllers/UINavigationController.hpp"

namespace UIKit::detail {

NavigationContainerView::NavigationContainerView(const CoreGraphics::CGRect& frame,
                                                 std::weak_ptr<UINavigationController> controller)
    : UIView(frame), controller_(std::move(controller)) {}

void NavigationContainerView::layoutSubviews() {
    UIView::layoutSubviews();
    if (auto controller = controller_.lock()) controller->layoutBars();
}

bool NavigationContainerView::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
    const auto controller = controller_.lock();
    // Other recognizers on this view take the base answer, and so does the pop gesture once the
    // controller is gone.
    if (controller && controller->popGesture_.get() == &recognizer) return controller->popGestureMayBegin();
    return UIView::gestureRecognizerShouldBegin(recognizer);
}

bool NavigationLink::navigationBarShouldPop(UINavigationBar&, UINavigationItem&) {
    // The controller pops and sets the bar's items itself.
    if (auto controller = controller_.lock()) controller->popViewController(true);
    // False keeps the bar from popping an item of its own on top of the change.
    return false;
}

bool NavigationLink::gestureRecognizerShouldBegin(UIGestureRecognizer&) {
    const auto controller = controller_.lock();
    return controller && controller->popGestureMayBegin();
}

UIRectEdge NavigationPopGesture::activeEdges() const {
    const auto attached = view();
    const bool rightToLeft =
        attached && attached->effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft;
    return rightToLeft ? UIRectEdge::right() : UIRectEdge::left();
}

} // namespace UIKit::detail
