/*
 * Builds one text per entry and passes it to syslog at the priority mapped from the entry's type.
 * The brackets are written even when both names are empty, giving "[:] message".
 */
#include "Platform/Foundation/Logging/SyslogLogSink.hpp"

#include <syslog.h>

namespace Foundation {

int SyslogLogSink::priority(OSLogType type) {
    switch (type) {
    case OSLogType::debug: return LOG_DEBUG;
    case OSLogType::info: return LOG_INFO;
    case OSLogType::default_: return LOG_NOTICE;
    case OSLogType::error: return LOG_ERR;
    case OSLogType::fault: return LOG_CRIT;
    }
    // Reached only by a value outside the enumeration, which is logged like default_.
    return LOG_NOTICE;
}

void SyslogLogSink::write(const OSLogEntry& entry) {
    std::string text;
    text.reserve(entry.subsystem.size() + entry.category.size() + entry.format.size() + 16);
    text += '[';
    text += entry.subsystem;
    text += ':';
    text += entry.category;
    text += "] ";
    text += entry.message();
    // The message is an argument, never the format.
    ::syslog(priority(entry.type), "%s", text.c_str());
}

} // namespace Foundation
