#pragma once

#include "Platform/Foundation/Logging/OSLogSink.hpp"

namespace Foundation {

// Writes one line per entry to standard error:
// "2024-05-01 12:30:00.123 info [subsystem:category] message". Private arguments are redacted.
class StderrLogSink final : public OSLogSink {
public:
    explicit StderrLogSink(OSLogType minimumType = OSLogType::info) : minimumType_(minimumType) {}

    bool isEnabled(OSLogType type) const override { return type >= minimumType_; }
    void write(const OSLogEntry& entry) override;

    // The line written for an entry, without the time stamp and the line break.
    static std::string line(const OSLogEntry& entry);

private:
    OSLogType minimumType_;
};

} // namespace Foundation
