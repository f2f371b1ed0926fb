#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"

// The arithmetic of scrolling along one axis, apart from any view so that it can be checked on
// its own.
namespace UIKit::detail::ScrollPhysics {

using CoreGraphics::CGFloat;

// How far content shows when pulled `overshoot` points past its edge in a visible length of
// `dimension`: the platform's curve, which approaches the whole dimension and never reaches it.
CGFloat rubberBand(CGFloat overshoot, CGFloat dimension);

// The offset shown for an unconstrained drag offset `raw` in [minimum, maximum]: itself inside,
// rubber-banded outside when bouncing, clamped when not.
CGFloat displayedOffset(CGFloat raw, CGFloat minimum, CGFloat maximum, CGFloat dimension, bool bounces);

CGFloat clamp(CGFloat value, CGFloat minimum, CGFloat maximum);

// Where a paging scroll view comes to rest: a flick (faster than flickVelocity, in points per
// second of offset) goes to the next page boundary in its direction, a slow release to the
// nearest; either way at most one page from the page the drag started on, and within the range.
// A page size of zero (or less) keeps the offset, clamped.
inline constexpr CGFloat flickVelocity = 250;
CGFloat pagingTarget(CGFloat offset, CGFloat velocity, CGFloat dragStartOffset, CGFloat pageSize, CGFloat minimum,
                     CGFloat maximum);

// Where free deceleration comes to rest: the offset plus the distance a velocity (points per
// second) covers while decaying by `rate` each millisecond, clamped to the range.
CGFloat decelerationTarget(CGFloat offset, CGFloat velocity, double rate, CGFloat minimum, CGFloat maximum);

// The offset after `milliseconds` of an exponential approach from `start` to `target`, losing the
// fraction 1 - `rate` of the remaining distance each millisecond.
CGFloat decayedOffset(CGFloat start, CGFloat target, double rate, double milliseconds);

} // namespace UIKit::detail::ScrollPhysics
