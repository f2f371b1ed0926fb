#pragma once

#include <cstdint>

namespace Picturebox {

// How a view lays its content into its bounds, in the platform's case order. Held by a fetch
// context so that a loader can tell what the picture will fill; UIKit has no views yet, so the
// loader carries the vocabulary itself.
enum class ContentMode : std::uint8_t {
    scaleToFill,
    scaleAspectFit,
    scaleAspectFill,
    redraw,
    center,
    top,
    bottom,
    left,
    right,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight,
};

} // namespace Picturebox
