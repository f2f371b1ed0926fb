/*
 * Builds the rotation matrix: a quarter turn gives about [0 1; -1 0], which takes (1, 0) to (0,
 * 1).
 */
#include "Platform/CoreGraphics/CGAffineTransform.hpp"

#include <cmath>

namespace CoreGraphics {

CGAffineTransform CGAffineTransform::makeRotation(CGFloat angle) {
    const CGFloat cosine = std::cos(angle);
    const CGFloat sine = std::sin(angle);
    return {cosine, sine, -sine, cosine, 0, 0};
}

} // namespace CoreGraphics
