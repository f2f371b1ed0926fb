#pragma once

#include <cstdint>

namespace ProgressHUD {

// What a HUD shows in its bezel. Only the spinner without text is offered.
enum class Mode : std::uint8_t { indeterminate };

} // namespace ProgressHUD
