#pragma once

#include <cstdint>

namespace UIKit {

// Which bar height a background image is for.
enum class UIBarMetrics : std::uint8_t { default_, compact, defaultPrompt, compactPrompt };

} // namespace UIKit
