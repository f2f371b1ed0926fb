/*
 * Keeps one process-wide list of calls and one optional answer behind a single mutex, which each
 * member function except shared() holds for its whole body.
 */
#include "Outside/FreshchatSDK/Detail/CallRecorder.hpp"

namespace FreshchatSDK::detail {

CallRecorder& CallRecorder::shared() {
    static CallRecorder recorder;
    return recorder;
}

void CallRecorder::record(FreshchatCall call) {
    const std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<FreshchatCall> CallRecorder::calls() const {
    const std::lock_guard lock(mutex_);
    // The copy is made before the lock is released, so callers can walk it while other threads go
    // on recording.
    return calls_;
}

void CallRecorder::reset() {
    const std::lock_guard lock(mutex_);
    calls_.clear();
    notificationAnswer_.reset();
}

std::optional<bool> CallRecorder::notificationAnswer() const {
    const std::lock_guard lock(mutex_);
    return notificationAnswer_;
}

void CallRecorder::setNotificationAnswer(std::optional<bool> answer) {
    const std::lock_guard lock(mutex_);
    notificationAnswer_ = answer;
}

} // namespace FreshchatSDK::detail
