#pragma once

#include <cstdint>

namespace UIKit {

// The look of an activity indicator, with the platform's raw values (the three older names are
// the platform's deprecated styles: whiteLarge is large, white and gray are medium).
enum class UIActivityIndicatorViewStyle : int64_t {
    whiteLarge = 0,
    white = 1,
    gray = 2,
    medium = 100,
    large = 101,
};

} // namespace UIKit
