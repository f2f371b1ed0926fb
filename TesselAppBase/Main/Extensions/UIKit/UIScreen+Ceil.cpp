/*
 * Rounds lengths up to whole pixels: at scale 2, 10.3 becomes ceil(20.6) / 2 = 10.5.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UIScreen+Ceil.hpp"

#include "Platform/UIKit/Geometry/UIScreen.hpp"

#include <cmath>

namespace TesselAppBase {

CoreGraphics::CGFloat ceilForScreenScale(const UIKit::UIScreen& screen, CoreGraphics::CGFloat length) {
    const CoreGraphics::CGFloat scale = screen.scale();
    // Keeps zero, NaN and infinity out of the division.
    const CoreGraphics::CGFloat grid = std::isfinite(scale) && scale > 0 ? scale : 1;
    return std::ceil(length * grid) / grid;
}

} // namespace TesselAppBase
