#pragma once

#include <cstdint>

namespace Endpointry {

// Whether the app sends its requests in the background (0) or while in the foreground (1).
enum class SessionType : std::uint8_t { background, foreground };

} // namespace Endpointry
