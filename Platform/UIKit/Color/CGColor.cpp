/*
 * Builds fixed drawing colours and compares them by value, so separate objects with the same
 * components are equal.
 */
#include "Platform/UIKit/Color/CGColor.hpp"

namespace UIKit {

CGColorRef CGColor::make(CoreGraphics::CGFloat red, CoreGraphics::CGFloat green, CoreGraphics::CGFloat blue,
                         CoreGraphics::CGFloat alpha) {
    return std::make_shared<const CGColor>(Key(), std::array<CoreGraphics::CGFloat, 4>{red, green, blue, alpha}, alpha);
}

bool CGColor::equal(const CGColor& a, const CGColor& b) {
    if (&a == &b) return true;
    if (!a.components_ || !b.components_) return false;
    // Alpha is compared too, as the fourth component.
    return *a.components_ == *b.components_;
}

} // namespace UIKit
