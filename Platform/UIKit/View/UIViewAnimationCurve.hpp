#pragma once

#include <cstdint>

namespace UIKit {

// UIView.AnimationCurve, with the platform's raw values. Any integer passes through unchanged:
// the keyboard animates with 7, a curve that has no name.
enum class UIViewAnimationCurve : int64_t {
    easeInOut = 0,
    easeIn = 1,
    easeOut = 2,
    linear = 3,
};

} // namespace UIKit
