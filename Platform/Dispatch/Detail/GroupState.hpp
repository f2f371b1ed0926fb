/*
 * Ties a count of open entries to the waiters and notifications released when it reaches zero,
 * with one mutex guarding them.
 */
#pragma once

#include "Platform/Dispatch/Detail/PendingNotification.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"
#include "Platform/Dispatch/DispatchTimeoutResult.hpp"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Dispatch::detail {

// The shared state behind DispatchGroup handles.
class GroupState {
public:
    void enter();
    // Needs an earlier enter(); calling it at zero is a fatal error.
    void leave();
    void notify(const DispatchQueue& queue, std::function<void()> work);
    DispatchTimeoutResult wait(DispatchTime deadline);

private:
    std::mutex mutex_;
    std::condition_variable empty_;
    uint64_t count_ = 0;
    // Holds entries only while count_ is above zero.
    std::vector<PendingNotification> notifications_;
};

} // namespace Dispatch::detail
