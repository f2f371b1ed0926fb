/*
 * Keeps a callable together with a cancel flag and an end state shared by waiters and
 * notifications. A run, real or skipped, passes through finish(), which sets finished_ under the
 * mutex, wakes the waiters and posts the stored notifications. notify() reads finished_ under the
 * same mutex, so a notification is either stored in time for finish() or posted directly.
 */
#include "Platform/Dispatch/DispatchWorkItem.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Dispatch/Detail/WaitUntil.hpp"

namespace Dispatch {

std::shared_ptr<DispatchWorkItem> DispatchWorkItem::make(std::function<void()> work) {
    return std::make_shared<DispatchWorkItem>(Token{}, std::move(work));
}

DispatchWorkItem::DispatchWorkItem(Token, std::function<void()> work) : work_(std::move(work)) {
    if (!work_) Base::fatalError("DispatchWorkItem needs work to run");
}

void DispatchWorkItem::perform() {
    if (!isCancelled()) {
        try {
            work_();
        } catch (...) {
            // Work that throws has ended too: waiters wake before the exception goes on to the
            // caller.
            finish();
            throw;
        }
    }
    finish();
}

void DispatchWorkItem::cancel() { cancelled_.store(true, std::memory_order_release); }

bool DispatchWorkItem::isCancelled() const { return cancelled_.load(std::memory_order_acquire); }

void DispatchWorkItem::finish() {
    std::vector<detail::PendingNotification> due;
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
        // The swap empties the member, so a second run does not post these again, and the posting
        // below happens without the lock.
        due.swap(notifications_);
        finishedCondition_.notify_all();
    }
    for (auto& notification : due) notification.queue.async(std::move(notification.work));
}

DispatchTimeoutResult DispatchWorkItem::wait(DispatchTime deadline) {
    std::unique_lock lock(mutex_);
    return detail::waitUntil(lock, finishedCondition_, deadline, [this] { return finished_; })
               ? DispatchTimeoutResult::success
               : DispatchTimeoutResult::timedOut;
}

void DispatchWorkItem::notify(const DispatchQueue& queue, std::function<void()> work) {
    if (!work) Base::fatalError("DispatchWorkItem::notify needs work to run");
    {
        std::lock_guard lock(mutex_);
        if (!finished_) {
            notifications_.push_back(detail::PendingNotification{queue, std::move(work)});
            return;
        }
    }
    queue.async(std::move(work));
}

} // namespace Dispatch
