#pragma once

#include "Outside/FreshchatSDK/FreshchatCall.hpp"

#include <mutex>
#include <optional>
#include <vector>

namespace FreshchatSDK::detail {

// The process's record of SDK calls, and the answer tests choose for the notification check.
// Any thread.
class CallRecorder {
public:
    static CallRecorder& shared();

    void record(FreshchatCall call);
    std::vector<FreshchatCall> calls() const;
    // Forgets the calls and the chosen answer.
    void reset();

    // Absent: payloads are recognised by the SDK's marker.
    std::optional<bool> notificationAnswer() const;
    void setNotificationAnswer(std::optional<bool> answer);

private:
    mutable std::mutex mutex_;
    std::vector<FreshchatCall> calls_;
    std::optional<bool> notificationAnswer_;
};

} // namespace FreshchatSDK::detail
