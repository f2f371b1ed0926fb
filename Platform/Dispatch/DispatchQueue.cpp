/*
 * Wraps work in a Job and gives it to the core behind the handle. The async calls enqueue
 * directly, while asyncAfter goes through the Scheduler, which calls enqueue() when the deadline
 * comes. syncInvoke() runs the work in place on a concurrent queue; on other queues it posts a job
 * and blocks until that job has run. The chain of ExecutionContext objects records which queues a
 * thread is working for, and isCurrent() reads it.
 */
#include "Platform/Dispatch/DispatchQueue.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Dispatch/Detail/ExecutionContext.hpp"
#include "Platform/Dispatch/Detail/GlobalQueueCore.hpp"
#include "Platform/Dispatch/Detail/Job.hpp"
#include "Platform/Dispatch/Detail/MainQueueCore.hpp"
#include "Platform/Dispatch/Detail/Scheduler.hpp"
#include "Platform/Dispatch/Detail/SerialQueueCore.hpp"
#include "Platform/Dispatch/DispatchWorkItem.hpp"
#include "Platform/Dispatch/MainQueue.hpp"

#include <condition_variable>
#include <exception>
#include <mutex>

namespace Dispatch {

namespace {

void requireWork(bool present, std::string_view operation) {
    if (!present) Base::fatalError(std::string(operation) + " needs work to run");
}

} // namespace

DispatchQueue::DispatchQueue(std::string label) {
    auto core = std::make_shared<detail::SerialQueueCore>(std::move(label));
    // Taken before the lambda below moves `core` away, since the order in which call arguments are
    // evaluated is not fixed.
    detail::QueueCore* raw = core.get();
    // Handles share one count apart from the thread's own reference: when the last handle goes,
    // the queue hears of it and its thread ends after the pending work.
    core_ = std::shared_ptr<detail::QueueCore>(raw,
                                               [core = std::move(core)](detail::QueueCore*) { core->handlesGone(); });
}

DispatchQueue::DispatchQueue(std::shared_ptr<detail::QueueCore> core) : core_(std::move(core)) {}

// The deleter does nothing because the handle does not own the shared main core.
const DispatchQueue& DispatchQueue::main() {
    // Never destroyed, like the queue itself: work may be posted while the process exits.
    static const DispatchQueue* queue = new DispatchQueue(
        std::shared_ptr<detail::QueueCore>(&detail::MainQueueCore::shared(), [](detail::QueueCore*) {}));
    return *queue;
}

const DispatchQueue& DispatchQueue::global() {
    static const DispatchQueue* queue = new DispatchQueue(
        std::shared_ptr<detail::QueueCore>(new detail::GlobalQueueCore, [](detail::QueueCore*) {}));
    return *queue;
}

const std::string& DispatchQueue::label() const { return core_->label(); }

// The main thread counts as being on the main queue even between jobs; other cases depend on the
// context chain.
bool DispatchQueue::isCurrent() const {
    if (core_->kind() == detail::QueueCore::Kind::main && isMainThread()) return true;
    return detail::ExecutionContext::contains(core_.get());
}

void DispatchQueue::enqueue(detail::Job job) const { core_->enqueue(std::move(job)); }

void DispatchQueue::async(std::function<void()> work) const {
    requireWork(static_cast<bool>(work), "DispatchQueue::async");
    enqueue(detail::Job{std::move(work), nullptr, nullptr, nullptr});
}

void DispatchQueue::async(std::shared_ptr<DispatchWorkItem> workItem) const {
    requireWork(workItem != nullptr, "DispatchQueue::async");
    enqueue(detail::Job{{}, std::move(workItem), nullptr, nullptr});
}

// A deadline already reached is no error: the scheduler enqueues the work at once.
void DispatchQueue::asyncAfter(DispatchTime deadline, std::function<void()> work) const {
    requireWork(static_cast<bool>(work), "DispatchQueue::asyncAfter");
    detail::Scheduler::shared().schedule(deadline, *this, detail::Job{std::move(work), nullptr, nullptr, nullptr});
}

void DispatchQueue::asyncAfter(DispatchTime deadline, std::shared_ptr<DispatchWorkItem> workItem) const {
    requireWork(workItem != nullptr, "DispatchQueue::asyncAfter");
    detail::Scheduler::shared().schedule(deadline, *this, detail::Job{{}, std::move(workItem), nullptr, nullptr});
}

// If work on queue "io" syncs onto "db" and that work syncs back onto "io", the chain still
// contains "io", so the second call stops the process instead of waiting forever.
void DispatchQueue::syncInvoke(void (*invoke)(void*), void* context) const {
    if (isCurrent()) {
        Base::fatalError("sync onto queue '" + label() + "' from work running on it would deadlock");
    }
    // The caller's chain, with the main queue when the caller is the main thread, so that work
    // synced from here sees it as current and a sync back onto it is caught.
    const detail::ExecutionContext caller{isMainThread() ? &detail::MainQueueCore::shared() : nullptr,
                                          detail::ExecutionContext::current()};

    if (core_->kind() == detail::QueueCore::Kind::concurrent) {
        // No hand-over is needed here, so an exception from the work travels straight up to the
        // caller.
        const detail::ExecutionContext here{core_.get(), &caller};
        const detail::ExecutionContext::Scope scope(here);
        invoke(context);
        return;
    }

    // Lives on the caller's stack and is used by the worker through a pointer. That holds because
    // the caller does not leave before `finished` is set.
    struct Rendezvous {
        void (*invoke)(void*);
        void* context;
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        std::exception_ptr error;
    } rendezvous{invoke, context, {}, {}, false, nullptr};

    detail::Job job;
    job.work = [state = &rendezvous] {
        // An exception must not leave the job on the worker's thread, so it is kept for the caller
        // to rethrow.
        try {
            state->invoke(state->context);
        } catch (...) {
            state->error = std::current_exception();
        }
        // Held across the notify: once the caller sees `finished` it may return and destroy the
        // mutex and condition, so it must not get the lock before notify_one() is done.
        std::lock_guard lock(state->mutex);
        state->finished = true;
        state->done.notify_one();
    };
    // Links the worker's context to the caller's chain; `caller` also stays on the blocked stack.
    job.syncCaller = &caller;
    enqueue(std::move(job));

    std::unique_lock lock(rendezvous.mutex);
    // The predicate covers a job that finishes before this wait begins. Taking the mutex also
    // makes the worker's write to `error` visible here.
    rendezvous.done.wait(lock, [&] { return rendezvous.finished; });
    if (rendezvous.error) std::rethrow_exception(rendezvous.error);
}

} // namespace Dispatch
