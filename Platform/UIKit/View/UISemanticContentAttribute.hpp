#pragma once

#include <cstdint>

namespace UIKit {

// How a view's content follows the layout direction, with the platform's raw values.
enum class UISemanticContentAttribute : int64_t {
    unspecified = 0,
    playback = 1,
    spatial = 2,
    forceLeftToRight = 3,
    forceRightToLeft = 4,
};

} // namespace UIKit
