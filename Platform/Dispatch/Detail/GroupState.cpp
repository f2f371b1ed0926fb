/*
 * Counts open entries and, when the last one leaves, wakes the waiters and posts the stored
 * notifications to their queues.
 */
#include "Platform/Dispatch/Detail/GroupState.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Dispatch/Detail/WaitUntil.hpp"

namespace Dispatch::detail {

void GroupState::enter() {
    std::lock_guard lock(mutex_);
    ++count_;
}

void GroupState::leave() {
    std::vector<PendingNotification> due;
    {
        std::lock_guard lock(mutex_);
        if (count_ == 0) Base::fatalError("DispatchGroup::leave() without a matching enter()");
        if (--count_ > 0) return;
        // Taking the whole list under the lock means each notification is posted once, and later
        // ones wait for the next return to zero.
        due.swap(notifications_);
        empty_.notify_all();
    }
    // Posted after the mutex is released, so no queue is called while it is held.
    for (auto& notification : due) notification.queue.async(std::move(notification.work));
}

void GroupState::notify(const DispatchQueue& queue, std::function<void()> work) {
    {
        // Checking and storing under one lock keeps leave() from reaching zero in between and
        // missing this notification.
        std::lock_guard lock(mutex_);
        if (count_ > 0) {
            notifications_.push_back(PendingNotification{queue, std::move(work)});
            return;
        }
    }
    // Already empty: still asynchronous, never inside this call.
    queue.async(std::move(work));
}

DispatchTimeoutResult GroupState::wait(DispatchTime deadline) {
    std::unique_lock lock(mutex_);
    return waitUntil(lock, empty_, deadline, [this] { return count_ == 0; }) ? DispatchTimeoutResult::success
                                                                              : DispatchTimeoutResult::timedOut;
}

} // namespace Dispatch::detail
