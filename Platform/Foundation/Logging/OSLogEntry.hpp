#pragma once

#include "Platform/Foundation/Logging/OSLogArgument.hpp"
#include "Platform/Foundation/Logging/OSLogType.hpp"

#include <span>
#include <string>
#include <string_view>

namespace Foundation {

// One log call as a sink receives it: the format and its arguments, not yet composed, so that a
// sink that drops the entry pays nothing for formatting. Valid only during OSLogSink::write.
struct OSLogEntry {
    OSLogType type = OSLogType::default_;
    std::string_view subsystem;
    std::string_view category;
    std::string_view format;
    std::span<const OSLogArgument> arguments;

    // The message as the log shows it: private arguments written as "<private>".
    std::string message() const { return compose(format, arguments, true); }
    // Every argument shown; for tests and for a host that enables private data.
    std::string unredactedMessage() const { return compose(format, arguments, false); }

    // Formats in the system log's form: "%@" and "%s" (text, objects), "%d", "%i", "%u", "%x",
    // "%o" with the length modifiers "hh", "h", "l", "ll", "q", "z", "t", "j", "L", "%f", "%e",
    // "%g", "%c", flags, width and precision, "%%", and the privacy modifiers "%{public}@" and
    // "%{private}@" (other words in braces are ignored). An argument is written by its own kind
    // whatever the conversion says; a directive without an argument, or one we do not read, is
    // written as it stands. The arguments' text is never read as a format.
    static std::string compose(std::string_view format, std::span<const OSLogArgument> arguments, bool redactPrivate);
};

} // namespace Foundation
