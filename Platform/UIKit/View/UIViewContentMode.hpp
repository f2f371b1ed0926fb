#pragma once

#include <cstdint>

namespace UIKit {

// How a view places its content in its bounds, with the platform's raw values.
enum class UIViewContentMode : int64_t {
    scaleToFill = 0,
    scaleAspectFit = 1,
    scaleAspectFill = 2,
    redraw = 3,
    center = 4,
    top = 5,
    bottom = 6,
    left = 7,
    right = 8,
    topLeft = 9,
    topRight = 10,
    bottomLeft = 11,
    bottomRight = 12,
};

} // namespace UIKit
