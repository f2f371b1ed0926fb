#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"

namespace UIKit::detail {

// Text sizes rounded up to the main screen's pixel grid (a scale below 1 counts as 1).
CoreGraphics::CGFloat ceilToScreenPixels(CoreGraphics::CGFloat value);

} // namespace UIKit::detail
