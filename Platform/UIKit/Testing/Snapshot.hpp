#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

namespace UIKit {
class UIView;
}

// What a person would see of a view: its layer tree rendered into a bitmap.
namespace UIKit::Testing {

// The view and everything in it as it shows at this moment (an animation in flight at its current
// point, see LayerPresentation), rendered as CALayer::render draws, at its bounds' size and
// `scale` pixels per point, on a transparent bitmap whose top-left corner is the bounds' origin
// (for a window at scale 1, pixel (x, y) is the window's point (x, y)). The empty image for an
// empty view. Lays the view's window out first, as the main queue would before the screen updates.
UIImageRef snapshot(UIView& view, CoreGraphics::CGFloat scale = 1);

} // namespace UIKit::Testing
