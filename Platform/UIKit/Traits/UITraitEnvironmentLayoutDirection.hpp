#pragma once

#include <cstdint>

namespace UIKit {

// The layout direction as a trait, which may be left unspecified.
enum class UITraitEnvironmentLayoutDirection : int8_t { unspecified = -1, leftToRight = 0, rightToLeft = 1 };

} // namespace UIKit
