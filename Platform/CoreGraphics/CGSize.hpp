#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"

namespace CoreGraphics {

struct CGAffineTransform;

struct CGSize {
    CGFloat width = 0;
    CGFloat height = 0;

    static constexpr CGSize zero() { return {}; }

    // The transformed size vector (a * width + c * height, b * width + d * height); it may be
    // negative. Defined in CGAffineTransform.hpp.
    constexpr CGSize applying(const CGAffineTransform& transform) const;

    friend constexpr bool operator==(const CGSize&, const CGSize&) = default;
};

} // namespace CoreGraphics
