/*
 * Rounds a rectangle outwards: (0.5, 0.5, 1, 1) spans 0.5 to 1.5 on both axes and becomes (0, 0,
 * 2, 2).
 */
#include "Platform/CoreGraphics/CGRect.hpp"

#include <cmath>

namespace CoreGraphics {

CGRect CGRect::integral() const {
    // Without this return, infinity minus infinity would make the size NaN.
    if (isNull()) return null();
    CGFloat left = std::floor(minX());
    CGFloat top = std::floor(minY());
    CGFloat right = std::ceil(maxX());
    CGFloat bottom = std::ceil(maxY());
    return {left, top, right - left, bottom - top};
}

} // namespace CoreGraphics
