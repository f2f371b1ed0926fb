#pragma once

#include <cstdint>

namespace UIKit {

// The Increase Contrast setting as a trait; unspecified resolves like normal.
enum class UIAccessibilityContrast : int8_t { unspecified = -1, normal = 0, high = 1 };

} // namespace UIKit
