#pragma once

#include "Platform/Dispatch/Detail/PendingNotification.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"
#include "Platform/Dispatch/DispatchTimeoutResult.hpp"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Dispatch {

// Work that can be cancelled before it starts, waited for, and followed by notifications.
// Cancelling keeps any later run from calling the work (a run already under way finishes);
// such a skipped run still counts as the item's end, so waiters return and notifications post.
class DispatchWorkItem {
    struct Token {
        explicit Token() = default;
    };

public:
    static std::shared_ptr<DispatchWorkItem> make(std::function<void()> work);
    DispatchWorkItem(Token, std::function<void()> work);
    DispatchWorkItem(const DispatchWorkItem&) = delete;
    DispatchWorkItem& operator=(const DispatchWorkItem&) = delete;

    // Runs the work on the calling thread, unless cancelled.
    void perform();
    void cancel();
    bool isCancelled() const;

    // Waits until a run has ended.
    DispatchTimeoutResult wait(DispatchTime deadline = DispatchTime::distantFuture());
    // Posts the work to the queue when a run ends; at once when one has ended already.
    void notify(const DispatchQueue& queue, std::function<void()> work);

private:
    void finish();

    const std::function<void()> work_;
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    std::condition_variable finishedCondition_;
    bool finished_ = false;
    std::vector<detail::PendingNotification> notifications_;
};

} // namespace Dispatch
