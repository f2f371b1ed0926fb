/*
 * Formats an entry as a local time stamp with milliseconds followed by the text from line(), and
 * sends the whole to standard error in a single call.
 */
#include "Platform/Foundation/Logging/StderrLogSink.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Foundation {

std::string StderrLogSink::line(const OSLogEntry& entry) {
    std::string text;
    text.reserve(entry.subsystem.size() + entry.category.size() + entry.format.size() + 32);
    text += name(entry.type);
    // One part alone still brings both brackets and the colon: subsystem "net" without a category
    // gives "info [net:] message", while both empty gives "info message".
    if (!entry.subsystem.empty() || !entry.category.empty()) {
        text += " [";
        text += entry.subsystem;
        text += ':';
        text += entry.category;
        text += ']';
    }
    text += ' ';
    text += entry.message();
    return text;
}

void StderrLogSink::write(const OSLogEntry& entry) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // strftime stops at whole seconds, so the remainder is added separately: 1500 ms since the
    // epoch leaves 500, printed as ".500 ".
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[40];
    const std::size_t length = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::string text(stamp, length);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03d ", static_cast<int>(millis));
    text += fraction;
    text += line(entry);
    text += '\n';
    // One write per line, so lines of several threads do not interleave.
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace Foundation
