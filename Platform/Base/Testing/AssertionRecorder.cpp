/*
 * Swaps in a handler that appends each failure to a mutex-guarded list, and puts the replaced
 * handler back on destruction. Nested recorders must therefore end in reverse order.
 */
#include "Platform/Base/Testing/AssertionRecorder.hpp"

namespace Base::Testing {

AssertionRecorder::AssertionRecorder() {
    previous_ = setAssertionHandler([this](AssertionKind kind, std::string_view message, const std::source_location&) {
        std::lock_guard lock(mutex_);
        // The message is copied because the view may not outlive the call.
        records_.push_back({kind, std::string(message)});
    });
}

AssertionRecorder::~AssertionRecorder() {
    setAssertionHandler(std::move(previous_));
}

std::vector<AssertionRecorder::Record> AssertionRecorder::records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

std::vector<std::string> AssertionRecorder::messages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(records_.size());
    for (const auto& record : records_) out.push_back(record.message);
    return out;
}

} // namespace Base::Testing
