#pragma once

#include "Platform/UIKit/Color/UIColor.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/RGBAComponents.hpp"

#include <optional>

namespace TesselAppBase {

// The components (a dynamic colour resolved with the current traits); absent for a colour
// without them, such as a pattern.
std::optional<RGBAComponents> getRGBAComponents(const UIKit::UIColor& color);

// The colour `fraction` of the way from `color` to `target`, the fraction clamped to 0...1 (a
// fraction that is not a number counts as 0). When either colour has no components the result is
// the target at exactly 1 and `color` otherwise. From system version 13 the result is dynamic:
// each resolution blends the two colours resolved for the same traits.
UIKit::UIColorRef interpolateColor(const UIKit::UIColorRef& color, const UIKit::UIColorRef& target,
                                   CoreGraphics::CGFloat fraction);

} // namespace TesselAppBase
