/*
 * Stores a linear gradient's colours, locations and end points. A setter that sees a real change
 * calls detail::layerWillChange before it writes the field, so the old value can still be read
 * during that call.
 */
#include "Platform/UIKit/QuartzCore/CAGradientLayer.hpp"

#include "Platform/UIKit/QuartzCore/LayerActions.hpp"

#include <cmath>

namespace UIKit {

namespace {
// Compares by value. Two absent lists match, but an absent list and an empty one do not.
bool sameColors(const std::optional<std::vector<CGColorRef>>& a, const std::optional<std::vector<CGColorRef>>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    if (a->size() != b->size()) return false;
    for (size_t i = 0; i < a->size(); ++i) {
        const CGColorRef& x = (*a)[i];
        const CGColorRef& y = (*b)[i];
        // Also passes two null entries, so a null on the next line means that just one side is
        // null.
        if (x == y) continue;
        if (!x || !y || !CGColor::equal(*x, *y)) return false;
    }
    return true;
}
} // namespace

void CAGradientLayer::setColors(std::optional<std::vector<CGColorRef>> colors) {
    if (!sameColors(colors, colors_)) detail::layerWillChange(*this, "colors");
    colors_ = std::move(colors);
}

void CAGradientLayer::setLocations(std::optional<std::vector<double>> locations) {
    if (locations == locations_) return;
    detail::layerWillChange(*this, "locations");
    locations_ = std::move(locations);
}

void CAGradientLayer::setStartPoint(CoreGraphics::CGPoint point) {
    // One non-finite coordinate rejects the whole point; the other coordinate is not applied
    // alone.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || point == startPoint_) return;
    detail::layerWillChange(*this, "startPoint");
    startPoint_ = point;
}

void CAGradientLayer::setEndPoint(CoreGraphics::CGPoint point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || point == endPoint_) return;
    detail::layerWillChange(*this, "endPoint");
    endPoint_ = point;
}

} // namespace UIKit
