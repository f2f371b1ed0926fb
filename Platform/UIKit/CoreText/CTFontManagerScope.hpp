#pragma once

#include <cstdint>

namespace CoreText {

// Where a registration is visible. Nothing here outlives the process, so every scope registers
// for the running process only.
enum class CTFontManagerScope : std::uint32_t { none = 0, process = 1, persistent = 2, session = 3 };

} // namespace CoreText
