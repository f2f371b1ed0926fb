#pragma once

#include <cstdint>

namespace UIKit {

// Where a touch is in its life, with the platform's raw values.
enum class UITouchPhase : int64_t { began = 0, moved = 1, stationary = 2, ended = 3, cancelled = 4 };

} // namespace UIKit
