#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"

namespace UIKit {
class UIScreen;
}

namespace TesselAppBase {

// The length rounded up to the screen's pixel grid: ceil(length x scale) / scale. A scale that
// is not a positive number counts as 1.
CoreGraphics::CGFloat ceilForScreenScale(const UIKit::UIScreen& screen, CoreGraphics::CGFloat length);

} // namespace TesselAppBase
