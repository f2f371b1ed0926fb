#pragma once

#include <cstdint>
#include <string_view>

namespace Foundation {

// The levels of the system log, from the most to the least verbose.
enum class OSLogType : std::uint8_t { debug, info, default_, error, fault };

// "debug", "info", "default", "error", "fault".
std::string_view name(OSLogType type);

} // namespace Foundation
