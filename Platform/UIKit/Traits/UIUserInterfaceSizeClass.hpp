/*
 * Classifies the room along one axis, with zero meaning not specified.
 */
#pragma once

#include <cstdint>

namespace UIKit {

enum class UIUserInterfaceSizeClass : int8_t { unspecified = 0, compact = 1, regular = 2 };

} // namespace UIKit
