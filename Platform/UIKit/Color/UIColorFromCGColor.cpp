/*
 * Copies the components if present; otherwise takes an imageless pattern, made with alpha 1, and
 * replaces its alpha.
 */
#include "Platform/UIKit/Color/UIColorFromCGColor.hpp"

namespace UIKit {

UIColorRef makeUIColor(const CGColor& color) {
    if (const auto& c = color.components()) return UIColor::make((*c)[0], (*c)[1], (*c)[2], (*c)[3]);
    return UIColor::pattern(nullptr)->withAlphaComponent(color.alpha());
}

} // namespace UIKit
