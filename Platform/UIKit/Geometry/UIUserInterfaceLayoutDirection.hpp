#pragma once

#include <cstdint>

namespace UIKit {

// The direction a view or application lays out its content.
enum class UIUserInterfaceLayoutDirection : int8_t { leftToRight = 0, rightToLeft = 1 };

} // namespace UIKit
