#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"

namespace UIKit {

// Distances inward from the edges of a rectangle, with leading and trailing following the layout
// direction (leading is the left side left to right, the right side right to left).
struct NSDirectionalEdgeInsets {
    CoreGraphics::CGFloat top = 0;
    CoreGraphics::CGFloat leading = 0;
    CoreGraphics::CGFloat bottom = 0;
    CoreGraphics::CGFloat trailing = 0;

    static constexpr NSDirectionalEdgeInsets zero() { return {}; }

    friend constexpr bool operator==(const NSDirectionalEdgeInsets&, const NSDirectionalEdgeInsets&) = default;
};

} // namespace UIKit
