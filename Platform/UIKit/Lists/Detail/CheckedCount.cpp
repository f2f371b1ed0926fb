/*
 * Passes a non-negative count through untouched and builds the message only for a negative one, so
 * the usual path allocates no string.
 */
#include "Platform/UIKit/Lists/Detail/CheckedCount.hpp"

#include "Platform/Base/Assertions.hpp"

#include <string>

namespace UIKit::detail {

int64_t checkedCount(int64_t count, std::string_view list, std::string_view what, int64_t section) {
    if (count >= 0) return count;
    std::string message(list);
    message += ": the data source answered " + std::to_string(count) + " " + std::string(what);
    // Section 0 is a real section, so only a negative one stays out of the message.
    if (section >= 0) message += " for section " + std::to_string(section);
    Base::preconditionFailure(message + "; a count cannot be negative");
    return 0;
}

} // namespace UIKit::detail
