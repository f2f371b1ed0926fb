#pragma once

#include <cstdint>

namespace UIKit {

// How the lines of a paragraph sit between its edges; natural follows the writing direction.
enum class NSTextAlignment : std::int8_t { left = 0, center = 1, right = 2, justified = 3, natural = 4 };

} // namespace UIKit
