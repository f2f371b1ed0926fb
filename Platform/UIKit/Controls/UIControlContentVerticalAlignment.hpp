#pragma once

#include <cstdint>

namespace UIKit {

// Where a control places its content up and down, with the platform's raw values.
enum class UIControlContentVerticalAlignment : int64_t {
    center = 0,
    top = 1,
    bottom = 2,
    fill = 3,
};

} // namespace UIKit
