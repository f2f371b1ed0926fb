#pragma once

#include <cstdint>

namespace UIKit {

// An axis of layout (NSLayoutConstraint.Axis), with the platform's raw values.
enum class UILayoutConstraintAxis : int64_t { horizontal = 0, vertical = 1 };

} // namespace UIKit
