#pragma once

#include "Platform/CoreGraphics/CGAffineTransform.hpp"
#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/Animation/AnimationValue.hpp"
#include "Platform/UIKit/Color/CGColor.hpp"

#include <string_view>

namespace UIKit {

class CALayer;

// What a layer shows at this moment, the platform's presentation layer read as values: a
// property's model value where no animation of it runs, else the running animation's value at
// the clock's time now (with its curve), or, for the animations of an interactive transition, at
// the transition's fraction. Read when asked; the layer must outlive the reading. Main thread
// only.
class LayerPresentation {
public:
    explicit LayerPresentation(const CALayer& layer) : layer_(layer) {}

    // Any animatable key ("position", "opacity", "colors", ...); std::monostate for others.
    AnimationValue value(std::string_view key) const;

    CoreGraphics::CGRect bounds() const;
    CoreGraphics::CGPoint position() const;
    CoreGraphics::CGPoint anchorPoint() const;
    CoreGraphics::CGAffineTransform transform() const;
    float opacity() const;
    CGColorRef backgroundColor() const;

    // In the superlayer's coordinates.
    CoreGraphics::CGRect frame() const;
    // The layer's bounds in the coordinates of its outermost layer (the window's, for a view in a
    // window), each layer on the way as it shows.
    CoreGraphics::CGRect frameInWindow() const;
    // The opacity the layer is seen with: its own times that of every layer above it; 0 when one
    // of them is hidden.
    float visibleOpacity() const;

private:
    const CALayer& layer_;
};

} // namespace UIKit
