/*
 * Converts a touch's stored window points into a view's coordinates.
 */
#include "Platform/UIKit/View/UITouch.hpp"

#include "Platform/UIKit/View/UIView.hpp"

namespace UIKit {

CoreGraphics::CGPoint UITouch::location(const UIView* view) const {
    // Without a view the window point is returned as it is.
    return view ? view->convertFrom(locationInWindow_, nullptr) : locationInWindow_;
}

CoreGraphics::CGPoint UITouch::previousLocation(const UIView* view) const {
    return view ? view->convertFrom(previousLocationInWindow_, nullptr) : previousLocationInWindow_;
}

} // namespace UIKit
