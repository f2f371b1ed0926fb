#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Geometry/UIEdgeInsets.hpp"
#include "Platform/UIKit/Geometry/UIUserInterfaceLayoutDirection.hpp"

#include <cmath>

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

// The insets with every component that is not a finite number made 0.
inline NSDirectionalEdgeInsets finiteOrZero(const NSDirectionalEdgeInsets& insets) {
    const auto finite = [](CoreGraphics::CGFloat value) { return std::isfinite(value) ? value : 0; };
    return {finite(insets.top), finite(insets.leading), finite(insets.bottom), finite(insets.trailing)};
}

// The insets by physical side in a layout direction: right to left, leading is the right side.
inline UIEdgeInsets edgeInsets(const NSDirectionalEdgeInsets& insets, UIUserInterfaceLayoutDirection direction) {
    if (direction == UIUserInterfaceLayoutDirection::rightToLeft)
        return {insets.top, insets.trailing, insets.bottom, insets.leading};
    return {insets.top, insets.leading, insets.bottom, insets.trailing};
}

} // namespace UIKit
