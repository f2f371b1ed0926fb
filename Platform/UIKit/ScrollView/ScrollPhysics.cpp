/*
 * Computes scroll offsets for one axis from plain numbers, without keeping state. One group of
 * functions maps a drag to what is shown, another picks where a released scroll rests, and
 * decayedOffset gives the points on the way there.
 */
#include "Platform/UIKit/ScrollView/ScrollPhysics.hpp"

#include <algorithm>
#include <cmath>

namespace UIKit::detail::ScrollPhysics {

namespace {
constexpr CGFloat rubberBandStiffness = 0.55;
} // namespace

CGFloat rubberBand(CGFloat overshoot, CGFloat dimension) {
    if (!(dimension > 0) || !(overshoot > 0)) return 0;
    return (1 - 1 / (overshoot * rubberBandStiffness / dimension + 1)) * dimension;
}

CGFloat clamp(CGFloat value, CGFloat minimum, CGFloat maximum) {
    // An inverted range collapses to its minimum.
    return std::min(std::max(value, minimum), std::max(minimum, maximum));
}

CGFloat displayedOffset(CGFloat raw, CGFloat minimum, CGFloat maximum, CGFloat dimension, bool bounces) {
    maximum = std::max(minimum, maximum);
    if (!bounces) return clamp(raw, minimum, maximum);
    if (raw < minimum) return minimum - rubberBand(minimum - raw, dimension);
    if (raw > maximum) return maximum + rubberBand(raw - maximum, dimension);
    return raw;
}

CGFloat pagingTarget(CGFloat offset, CGFloat velocity, CGFloat dragStartOffset, CGFloat pageSize, CGFloat minimum,
                     CGFloat maximum) {
    if (!(pageSize > 0)) return clamp(offset, minimum, maximum);
    const CGFloat position = offset / pageSize;
    CGFloat page;
    if (velocity > flickVelocity) {
        // Floor plus one, not ceil, so that a flick from exactly page 1 still goes to page 2.
        page = std::floor(position) + 1;
    } else if (velocity < -flickVelocity) {
        page = std::ceil(position) - 1;
    } else {
        page = std::round(position);
    }
    const CGFloat startPage = std::round(dragStartOffset / pageSize);
    page = std::clamp(page, startPage - 1, startPage + 1);
    return clamp(page * pageSize, minimum, maximum);
}

CGFloat decelerationTarget(CGFloat offset, CGFloat velocity, double rate, CGFloat minimum, CGFloat maximum) {
    // At a rate of 1 the sum below would divide by zero.
    if (!(rate > 0 && rate < 1)) return clamp(offset, minimum, maximum);
    // Summing v * rate^k over every millisecond k from the first.
    const CGFloat distance = velocity / 1000 * rate / (1 - rate);
    // At 1000 points per second and a rate of 0.998 the distance is 0.998 / 0.002, or 499 points.
    return clamp(offset + distance, minimum, maximum);
}

CGFloat decayedOffset(CGFloat start, CGFloat target, double rate, double milliseconds) {
    if (!(milliseconds > 0)) return start;
    return target + (start - target) * std::pow(rate, milliseconds);
}

} // namespace UIKit::detail::ScrollPhysics
