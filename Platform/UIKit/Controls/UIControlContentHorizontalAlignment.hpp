#pragma once

#include <cstdint>

namespace UIKit {

// Where a control places its content across, with the platform's raw values. Leading and
// trailing follow the layout direction; a control's effective alignment has them resolved.
enum class UIControlContentHorizontalAlignment : int64_t {
    center = 0,
    left = 1,
    right = 2,
    fill = 3,
    leading = 4,
    trailing = 5,
};

} // namespace UIKit
