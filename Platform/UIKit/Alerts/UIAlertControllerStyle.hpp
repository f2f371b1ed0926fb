/*
 * Tells an action sheet from an alert, in one byte.
 */
#pragma once

#include <cstdint>

namespace UIKit {

enum class UIAlertControllerStyle : std::uint8_t { actionSheet, alert };

} // namespace UIKit
