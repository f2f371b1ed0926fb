#pragma once

#include <cstdint>

namespace ProgressHUD {

// How a bezel paints behind its content: a plain colour, or the colour over a blur of what lies
// behind (headless: the blur is a flag, nothing is drawn).
enum class BackgroundStyle : std::uint8_t { solidColor, blur };

} // namespace ProgressHUD
