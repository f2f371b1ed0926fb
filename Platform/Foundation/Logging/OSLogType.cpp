/*
 * Maps each log level to its lower-case text; a value outside the enumeration falls past the
 * switch and reads as "default".
 */
#include "Platform/Foundation/Logging/OSLogType.hpp"

namespace Foundation {

std::string_view name(OSLogType type) {
    switch (type) {
    case OSLogType::debug: return "debug";
    case OSLogType::info: return "info";
    case OSLogType::default_: return "default";
    case OSLogType::error: return "error";
    case OSLogType::fault: return "fault";
    }
    return "default";
}

} // namespace Foundation
