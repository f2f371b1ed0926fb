#pragma once

#include "Platform/Foundation/Logging/OSLogSink.hpp"
#include "Platform/Foundation/Logging/OSLogType.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Foundation::Testing {

// While alive, every log entry of the process is recorded here instead of reaching the current
// sink; the previous sink is restored on destruction. Entries of every type are taken.
class RecordingLogSink {
public:
    struct Record {
        OSLogType type;
        std::string subsystem;
        std::string category;
        std::string format;
        std::string message;            // as the log shows it, "<private>" for private arguments
        std::string unredactedMessage;  // every argument shown
    };

    RecordingLogSink();
    ~RecordingLogSink();
    RecordingLogSink(const RecordingLogSink&) = delete;
    RecordingLogSink& operator=(const RecordingLogSink&) = delete;

    std::vector<Record> records() const;
    // The records of one subsystem and category.
    std::vector<Record> records(std::string_view subsystem, std::string_view category) const;
    // The shown messages, in order.
    std::vector<std::string> messages() const;
    void clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
    std::shared_ptr<OSLogSink> previous_;
};

} // namespace Foundation::Testing
