#pragma once

#include "Platform/Foundation/Logging/OSLogArgument.hpp"
#include "Platform/Foundation/Logging/OSLogType.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace Foundation {

// A log handle: the subsystem and category that every entry written through it carries.
// Cheap to keep in a function-local static (made once, on first use).
class OSLog {
public:
    OSLog(std::string subsystem, std::string category)
        : subsystem_(std::move(subsystem)), category_(std::move(category)) {}

    const std::string& subsystem() const { return subsystem_; }
    const std::string& category() const { return category_; }

    // The handle without subsystem or category.
    static const OSLog& default_();

    // Hands one entry to the current sink; the arguments are formatted only if the sink takes it.
    void write(OSLogType type, std::string_view format, std::span<const OSLogArgument> arguments) const;

    template <class... Args>
    void log(OSLogType type, std::string_view format, const Args&... args) const {
        const std::array<OSLogArgument, sizeof...(Args)> arguments{OSLogArgument(args)...};
        write(type, format, arguments);
    }

    friend bool operator==(const OSLog&, const OSLog&) = default;

private:
    std::string subsystem_;
    std::string category_;
};

// The system log's call: os_log(format, log, type, args...), the format in the system log's form
// (see OSLogEntry::compose): "%@" is private unless written "%{public}@".
template <class... Args>
void os_log(std::string_view format, const OSLog& log, OSLogType type, const Args&... args) {
    log.log(type, format, args...);
}

} // namespace Foundation
