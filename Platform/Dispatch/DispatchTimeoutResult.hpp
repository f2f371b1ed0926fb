#pragma once

#include <cstdint>

namespace Dispatch {

// The outcome of a wait with a deadline.
enum class DispatchTimeoutResult : uint8_t { success, timedOut };

} // namespace Dispatch
