#pragma once

#include "Platform/Foundation/Logging/OSLogSink.hpp"

namespace Foundation {

// Hands each entry to syslog(3) as "[subsystem:category] message", private arguments redacted.
class SyslogLogSink final : public OSLogSink {
public:
    explicit SyslogLogSink(OSLogType minimumType = OSLogType::info) : minimumType_(minimumType) {}

    bool isEnabled(OSLogType type) const override { return type >= minimumType_; }
    void write(const OSLogEntry& entry) override;

    // debug -> LOG_DEBUG, info -> LOG_INFO, default -> LOG_NOTICE, error -> LOG_ERR, fault -> LOG_CRIT.
    static int priority(OSLogType type);

private:
    OSLogType minimumType_;
};

} // namespace Foundation
