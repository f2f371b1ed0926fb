#pragma once

#include <cstdint>

namespace UIKit {

// UIApplication.State, with the platform's raw values.
enum class UIApplicationState : int64_t {
    active = 0,
    inactive = 1,
    background = 2,
};

} // namespace UIKit
