/*
 * Installs a shared sink as the process's current one and copies each entry it receives into a
 * list that tests query. The constructor keeps the sink it displaced and the destructor puts it
 * back, so nested recorders must end in reverse order. Writers and readers share one mutex, and
 * the readers return copies that later entries leave unchanged.
 */
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"

#include <mutex>

namespace Foundation::Testing {

class RecordingLogSink::Sink final : public OSLogSink {
public:
    void write(const OSLogEntry& entry) override {
        // Built before the lock is taken, so that rendering the message in both forms does not
        // hold up other threads that are logging.
        Record record{entry.type,         std::string(entry.subsystem), std::string(entry.category),
                      std::string(entry.format), entry.message(),        entry.unredactedMessage()};
        std::lock_guard lock(mutex);
        records.push_back(std::move(record));
    }

    mutable std::mutex mutex;
    std::vector<Record> records;
};

RecordingLogSink::RecordingLogSink() : sink_(std::make_shared<Sink>()) {
    previous_ = OSLogSink::setCurrent(sink_);
}

RecordingLogSink::~RecordingLogSink() {
    OSLogSink::setCurrent(std::move(previous_));
}

std::vector<RecordingLogSink::Record> RecordingLogSink::records() const {
    std::lock_guard lock(sink_->mutex);
    return sink_->records;
}

std::vector<RecordingLogSink::Record> RecordingLogSink::records(std::string_view subsystem,
                                                                std::string_view category) const {
    std::vector<Record> found;
    std::lock_guard lock(sink_->mutex);
    for (const Record& record : sink_->records)
        if (record.subsystem == subsystem && record.category == category) found.push_back(record);
    return found;
}

std::vector<std::string> RecordingLogSink::messages() const {
    std::vector<std::string> found;
    std::lock_guard lock(sink_->mutex);
    found.reserve(sink_->records.size());
    for (const Record& record : sink_->records) found.push_back(record.message);
    return found;
}

void RecordingLogSink::clear() {
    std::lock_guard lock(sink_->mutex);
    sink_->records.clear();
}

} // namespace Foundation::Testing
