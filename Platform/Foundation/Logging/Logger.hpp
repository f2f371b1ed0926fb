#pragma once

#include "Platform/Foundation/Logging/OSLog.hpp"

#include <string>
#include <string_view>

namespace Foundation {

// The structured face of the system log: one method per level over a subsystem and category.
// Formats as for os_log; a value wrapped in OSLogArgument::public_ or private_ keeps that privacy.
class Logger {
public:
    Logger(std::string subsystem, std::string category) : log_(std::move(subsystem), std::move(category)) {}
    explicit Logger(OSLog log) : log_(std::move(log)) {}

    const OSLog& osLog() const { return log_; }

    template <class... Args>
    void debug(std::string_view format, const Args&... args) const { log_.log(OSLogType::debug, format, args...); }
    template <class... Args>
    void info(std::string_view format, const Args&... args) const { log_.log(OSLogType::info, format, args...); }
    // The default level.
    template <class... Args>
    void notice(std::string_view format, const Args&... args) const { log_.log(OSLogType::default_, format, args...); }
    template <class... Args>
    void error(std::string_view format, const Args&... args) const { log_.log(OSLogType::error, format, args...); }
    template <class... Args>
    void fault(std::string_view format, const Args&... args) const { log_.log(OSLogType::fault, format, args...); }

    template <class... Args>
    void log(std::string_view format, const Args&... args) const { log_.log(OSLogType::default_, format, args...); }
    template <class... Args>
    void log(OSLogType type, std::string_view format, const Args&... args) const { log_.log(type, format, args...); }

private:
    OSLog log_;
};

} // namespace Foundation
