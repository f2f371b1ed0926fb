/*
 * Puts an edge check in front of the pan: touchesBegan either fails the recognizer or hands the
 * touch on to UIPanGestureRecognizer, which does the tracking from there.
 */
#include "Platform/UIKit/Gestures/UIScreenEdgePanGestureRecognizer.hpp"

#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

namespace UIKit {

void UIScreenEdgePanGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
    // Only the first finger decides; later ones join a gesture already allowed.
    if (state() == State::possible && numberOfTouches() == static_cast<int64_t>(touches.size())) {
        const std::shared_ptr<UIView> attached = view();
        const std::shared_ptr<UIWindow> window = attached ? attached->window() : nullptr;
        if (!window) {
            setState(State::failed);
            return;
        }
        const CoreGraphics::CGRect bounds = window->bounds();
        const CoreGraphics::CGPoint point = location(nullptr);
        const UIRectEdge edges = activeEdges();
        // Each distance is measured inward from its edge, so a point beyond the edge gives a
        // negative one and passes. For the right edge with maxX at 400, x = 385 is 15 points in
        // and passes, while 375 is 25 in and does not. With no active edges nothing passes.
        const bool nearEdge = (edges.contains(UIRectEdge::left()) && point.x - bounds.minX() <= edgeZone) ||
                              (edges.contains(UIRectEdge::right()) && bounds.maxX() - point.x <= edgeZone) ||
                              (edges.contains(UIRectEdge::top()) && point.y - bounds.minY() <= edgeZone) ||
                              (edges.contains(UIRectEdge::bottom()) && bounds.maxY() - point.y <= edgeZone);
        if (!nearEdge) {
            setState(State::failed);
            return;
        }
    }
    UIPanGestureRecognizer::touchesBegan(touches, event);
}

} // namespace UIKit
