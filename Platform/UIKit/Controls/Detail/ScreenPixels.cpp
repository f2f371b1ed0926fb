/*
 * Converts to pixels, rounds up and converts back: at scale 2, 10.2 becomes 20.4, then 21, then
 * 10.5.
 */
#include "Platform/UIKit/Controls/Detail/ScreenPixels.hpp"

#include "Platform/UIKit/Geometry/UIScreen.hpp"

#include <algorithm>
#include <cmath>

namespace UIKit::detail {

CoreGraphics::CGFloat ceilToScreenPixels(CoreGraphics::CGFloat value) {
    const CoreGraphics::CGFloat scale = std::max<CoreGraphics::CGFloat>(UIScreen::main().scale(), 1);
    return std::ceil(value * scale) / scale;
}

} // namespace UIKit::detail
