#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"

#include <cmath>

namespace UIKit {

// Distances inward from the edges of a rectangle, by physical side.
struct UIEdgeInsets {
    CoreGraphics::CGFloat top = 0;
    CoreGraphics::CGFloat left = 0;
    CoreGraphics::CGFloat bottom = 0;
    CoreGraphics::CGFloat right = 0;

    static constexpr UIEdgeInsets zero() { return {}; }

    friend constexpr bool operator==(const UIEdgeInsets&, const UIEdgeInsets&) = default;
};

// The insets with every component that is not a finite number made 0.
inline UIEdgeInsets finiteOrZero(const UIEdgeInsets& insets) {
    const auto finite = [](CoreGraphics::CGFloat value) { return std::isfinite(value) ? value : 0; };
    return {finite(insets.top), finite(insets.left), finite(insets.bottom), finite(insets.right)};
}

// CGRect.inset(by:): each edge of the standardized rectangle moved inward by its inset (outward
// when negative). Plain arithmetic, as the platform's: insets larger than the rectangle leave a
// negative width or height.
constexpr CoreGraphics::CGRect inset(const CoreGraphics::CGRect& rect, const UIEdgeInsets& insets) {
    if (rect.isNull()) return CoreGraphics::CGRect::null();
    const CoreGraphics::CGRect r = rect.standardized();
    return {r.origin.x + insets.left, r.origin.y + insets.top, r.size.width - insets.left - insets.right,
            r.size.height - insets.top - insets.bottom};
}

} // namespace UIKit
