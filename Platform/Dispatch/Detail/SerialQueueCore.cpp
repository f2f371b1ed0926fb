/*
 * Runs the jobs of a queue one at a time on a detached thread that enqueue() starts when none is
 * running. mutex_ guards the job list and the flags through which enqueue(), handlesGone() and
 * workLoop() talk to each other. A separate process-wide census counts the worker threads.
 */
#include "Platform/Dispatch/Detail/SerialQueueCore.hpp"

#include "Platform/Base/Assertions.hpp"

#include <chrono>
#include <cmath>
#include <system_error>
#include <thread>

namespace Dispatch::detail {

namespace {

struct ThreadCensus {
    std::mutex mutex;
    std::condition_variable changed;
    size_t live = 0;
};

ThreadCensus& census() {
    // Never destroyed: worker threads may still end while the process exits.
    static ThreadCensus* instance = new ThreadCensus;
    return *instance;
}

} // namespace

void SerialQueueCore::enqueue(Job job) {
    std::lock_guard lock(mutex_);
    jobs_.push(std::move(job));
    if (threadRunning_) {
        // A busy worker needs no wake, because it checks jobs_ again before it waits.
        if (workerWaiting_) wake_.notify_one();
        return;
    }
    threadRunning_ = true;
    {
        std::lock_guard censusLock(census().mutex);
        // Counted before the thread starts, so liveThreads() includes it once enqueue() returns.
        ++census().live;
    }
    try {
        // The captured reference keeps this object alive until workLoop() returns, even with all
        // handles gone.
        std::thread([self = shared_from_this()] { self->workLoop(); }).detach();
    } catch (const std::system_error& error) {
        Base::fatalError(std::string("cannot start the thread of queue '") + label() + "': " + error.what());
    }
}

void SerialQueueCore::handlesGone() {
    std::lock_guard lock(mutex_);
    handlesGone_ = true;
    if (workerWaiting_) wake_.notify_one();
}

void SerialQueueCore::workLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (jobs_.empty()) {
            // Looked at only when jobs_ is empty, so pending work still runs after the last handle
            // goes.
            if (handlesGone_) break;
            workerWaiting_ = true;
            wake_.wait(lock, [this] { return !jobs_.empty() || handlesGone_; });
            workerWaiting_ = false;
            continue;
        }
        Job job = jobs_.pop();
        // Running unlocked lets the job post to this same queue.
        lock.unlock();
        job.run(*this);
        // Captures go outside the lock: they may hold the last handle of this very queue.
        job = Job{};
        lock.lock();
    }
    threadRunning_ = false;
    lock.unlock();
    auto& counts = census();
    std::lock_guard censusLock(counts.mutex);
    --counts.live;
    counts.changed.notify_all();
}

size_t SerialQueueCore::liveThreads() {
    std::lock_guard lock(census().mutex);
    return census().live;
}

bool SerialQueueCore::waitForLiveThreadsAtMost(size_t count, double timeoutSeconds) {
    auto& counts = census();
    std::unique_lock lock(counts.mutex);
    // NaN and infinity become 86400 seconds, which keeps the duration cast in range; -5 becomes 0,
    // a single check without waiting.
    const double seconds = std::isfinite(timeoutSeconds) ? std::fmax(timeoutSeconds, 0.0) : 86400.0;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(seconds));
    return counts.changed.wait_until(lock, deadline, [&] { return counts.live <= count; });
}

} // namespace Dispatch::detail
