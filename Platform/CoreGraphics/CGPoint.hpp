/*
 * A plain pair of coordinates that starts at (0, 0); the transform is only forward-declared
 * because CGAffineTransform.hpp itself includes this header.
 */
#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"

namespace CoreGraphics {

struct CGAffineTransform;

struct CGPoint {
    CGFloat x = 0;
    CGFloat y = 0;

    static constexpr CGPoint zero() { return {}; }

    // Defined in CGAffineTransform.hpp.
    constexpr CGPoint applying(const CGAffineTransform& transform) const;

    friend constexpr bool operator==(const CGPoint&, const CGPoint&) = default;
};

} // namespace CoreGraphics
