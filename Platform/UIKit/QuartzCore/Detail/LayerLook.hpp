#pragma once

#include "Platform/CoreGraphics/CGAffineTransform.hpp"
#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/Color/CGColor.hpp"

#include <optional>
#include <vector>

namespace UIKit {
class CALayer;
}

namespace UIKit::detail {

// The values a layer is rendered with: its geometry, its look and, for a gradient layer, its
// gradient. model() reads the layer's own values; a reader of what shows mid-animation fills the
// same fields from the running animations.
struct LayerLook {
    CoreGraphics::CGRect bounds;
    CoreGraphics::CGPoint position;
    CoreGraphics::CGPoint anchorPoint;
    CoreGraphics::CGAffineTransform transform;
    CoreGraphics::CGFloat zPosition = 0;
    float opacity = 1;
    bool hidden = false;
    bool masksToBounds = false;
    CGColorRef backgroundColor;
    CoreGraphics::CGFloat cornerRadius = 0;
    CoreGraphics::CGFloat borderWidth = 0;
    CGColorRef borderColor;
    // Absent for a layer that is no gradient layer, or one whose colours are not set.
    std::optional<std::vector<CGColorRef>> gradientColors;
    std::optional<std::vector<double>> gradientLocations;
    CoreGraphics::CGPoint gradientStart;
    CoreGraphics::CGPoint gradientEnd;

    static LayerLook model(const CALayer& layer);
};

} // namespace UIKit::detail
