/*
 * Mixes two colours component by component, putting the mix off until the traits are known where
 * the system has dynamic colours. interpolateColor limits the fraction once, and detail::blend
 * relies on that when it mixes what getRGBAComponents reads.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UIColor+Utils.hpp"

#include "Platform/Foundation/System/ProcessInfo.hpp"

#include <algorithm>
#include <cmath>

namespace TesselAppBase {

namespace detail {

UIKit::UIColorRef blend(const UIKit::UIColorRef& color, const UIKit::UIColorRef& target, CoreGraphics::CGFloat fraction) {
    const std::optional<RGBAComponents> start = getRGBAComponents(*color);
    const std::optional<RGBAComponents> end = getRGBAComponents(*target);
    // The exact comparison is sound because clamping turns every fraction of 1 or more into 1
    // itself.
    if (!start || !end) return fraction == 1 ? target : color;
    // From 0.2 to 0.6 at a fraction of 0.25 this gives 0.2 + 0.4 * 0.25 = 0.3.
    auto mix = [fraction](CoreGraphics::CGFloat a, CoreGraphics::CGFloat b) { return a + (b - a) * fraction; };
    return UIKit::UIColor::make(mix(start->red, end->red), mix(start->green, end->green), mix(start->blue, end->blue),
                                mix(start->alpha, end->alpha));
}

} // namespace detail

std::optional<RGBAComponents> getRGBAComponents(const UIKit::UIColor& color) {
    RGBAComponents components;
    if (!color.getRed(components.red, components.green, components.blue, components.alpha)) return std::nullopt;
    return components;
}

UIKit::UIColorRef interpolateColor(const UIKit::UIColorRef& color, const UIKit::UIColorRef& target,
                                   CoreGraphics::CGFloat fraction) {
    // NaN is tested first because std::clamp would pass it through, every comparison with it being
    // false.
    const CoreGraphics::CGFloat clamped = std::isnan(fraction) ? 0 : std::clamp<CoreGraphics::CGFloat>(fraction, 0, 1);
    if (!Foundation::ProcessInfo::processInfo().isOperatingSystemAtLeast({13, 0, 0})) {
        return detail::blend(color, target, clamped);
    }
    // The captures are copies because the closure can run long after this function has returned.
    return UIKit::UIColor::dynamic([color, target, clamped](const UIKit::UITraitCollection& traits) {
        return detail::blend(color->resolvedColor(traits), target->resolvedColor(traits), clamped);
    });
}

} // namespace TesselAppBase
