#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Geometry/UIRectEdge.hpp"
#include "Platform/UIKit/Gestures/UIPanGestureRecognizer.hpp"

namespace UIKit {

// A pan that starts only from the given edges of the window: the first finger must come down
// within edgeZone points of one of them, or the gesture fails at once.
class UIScreenEdgePanGestureRecognizer : public UIPanGestureRecognizer {
public:
    static constexpr CoreGraphics::CGFloat edgeZone = 20;

    UIRectEdge edges() const { return edges_; }
    void setEdges(UIRectEdge edges) { edges_ = edges; }

    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;

protected:
    // The edges a touch may start from; edges() unless a subclass decides otherwise.
    virtual UIRectEdge activeEdges() const { return edges_; }

private:
    UIRectEdge edges_ = UIRectEdge::none();
};

} // namespace UIKit
