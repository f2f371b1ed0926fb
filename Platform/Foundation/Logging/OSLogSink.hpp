#pragma once

#include "Platform/Foundation/Logging/OSLogEntry.hpp"
#include "Platform/Foundation/Logging/OSLogType.hpp"

#include <memory>

namespace Foundation {

// Where log entries go. One sink is current for the whole process; by default a StderrLogSink.
// write() may be called from any thread at once.
class OSLogSink {
public:
    virtual ~OSLogSink();

    // Entries of a type that is not enabled are dropped before any formatting.
    virtual bool isEnabled(OSLogType type) const { (void)type; return true; }
    virtual void write(const OSLogEntry& entry) = 0;

    static std::shared_ptr<OSLogSink> current();
    // Installs a sink (null restores the standard-error sink) and returns the one it replaces.
    static std::shared_ptr<OSLogSink> setCurrent(std::shared_ptr<OSLogSink> sink);
};

} // namespace Foundation
