#pragma once

#include <cstdint>

namespace UIKit {

// How text that does not fit is wrapped or cut, with the platform's raw values.
enum class NSLineBreakMode : int64_t {
    byWordWrapping = 0,
    byCharWrapping = 1,
    byClipping = 2,
    byTruncatingHead = 3,
    byTruncatingTail = 4,
    byTruncatingMiddle = 5,
};

} // namespace UIKit
