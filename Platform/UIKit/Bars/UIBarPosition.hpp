#pragma once

#include <cstdint>

namespace UIKit {

// Where a bar sits; a background image given for `any` serves every position.
enum class UIBarPosition : std::uint8_t { any, bottom, top, topAttached };

} // namespace UIKit
