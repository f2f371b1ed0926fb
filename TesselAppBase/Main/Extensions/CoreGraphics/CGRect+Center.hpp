#pragma once

#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"

namespace TesselAppBase {

// The rectangle's midpoint.
constexpr CoreGraphics::CGPoint center(const CoreGraphics::CGRect& rect) { return {rect.midX(), rect.midY()}; }

// Moves the rectangle, without resizing it, so that its midpoint is the point. Half the signed
// size, so a rectangle with a negative width also has its midpoint there.
constexpr void setCenter(CoreGraphics::CGRect& rect, CoreGraphics::CGPoint point) {
    rect.origin = {point.x - rect.size.width / 2, point.y - rect.size.height / 2};
}

} // namespace TesselAppBase
