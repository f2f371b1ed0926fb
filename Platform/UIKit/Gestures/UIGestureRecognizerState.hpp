#pragma once

#include <cstdint>

namespace UIKit {

// Where a recognizer is in its life, with the platform's raw values; recognized is ended.
enum class UIGestureRecognizerState : int64_t {
    possible = 0,
    began = 1,
    changed = 2,
    ended = 3,
    cancelled = 4,
    failed = 5,
    recognized = ended,
};

} // namespace UIKit
