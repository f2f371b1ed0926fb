#pragma once

namespace CoreGraphics {

// The graphics scalar: 64-bit on every target we build for.
using CGFloat = double;

} // namespace CoreGraphics
