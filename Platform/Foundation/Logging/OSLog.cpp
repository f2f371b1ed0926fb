/*
 * Passes log calls on to whichever sink is current at that moment.
 */
#include "Platform/Foundation/Logging/OSLog.hpp"

#include "Platform/Foundation/Logging/OSLogEntry.hpp"
#include "Platform/Foundation/Logging/OSLogSink.hpp"

namespace Foundation {

const OSLog& OSLog::default_() {
    static const OSLog log("", "");
    return log;
}

void OSLog::write(OSLogType type, std::string_view format, std::span<const OSLogArgument> arguments) const {
    // The shared_ptr keeps this sink alive until the write ends, even if another becomes current
    // meanwhile.
    const std::shared_ptr<OSLogSink> sink = OSLogSink::current();
    if (!sink->isEnabled(type)) return;
    sink->write(OSLogEntry{type, subsystem_, category_, format, arguments});
}

} // namespace Foundation
