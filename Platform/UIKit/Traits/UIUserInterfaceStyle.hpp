#pragma once

#include <cstdint>

namespace UIKit {

// Light or dark appearance; unspecified resolves like light wherever a choice is made.
enum class UIUserInterfaceStyle : int8_t { unspecified = 0, light = 1, dark = 2 };

} // namespace UIKit
