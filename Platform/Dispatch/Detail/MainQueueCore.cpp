#include "Platform/Dispatch/Detail/MainQueueCore.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Dispatch/MainQueue.hpp"

#include <chrono>
#include <cmath>

namespace Dispatch::detail {

namespace {

void requireMainThread(std::string_view operation) {
    if (!isMainThread()) {
        Base::fatalError(std::string(operation) + " must be called on the main thread");
    }
}

// A predicate may wait on state that other threads change without posting to the main queue:
// look at it again at least this often.
constexpr auto predicatePollInterval = std::chrono::milliseconds(5);

} // namespace

MainQueueCore& MainQueueCore::shared() {
    // Never destroyed: other threads may still post while the process exits.
    static MainQueueCore* instance = new MainQueueCore;
    return *instance;
}

void MainQueueCore::enqueue(Job job) {
    std::lock_guard lock(mutex_);
    jobs_.push(std::move(job));
    if (waiting_ > 0) wake_.notify_one();
}

template <class Deadline>
bool MainQueueCore::next(Job& job, const Deadline& deadline) {
    std::unique_lock lock(mutex_);
    if (jobs_.empty()) {
        ++waiting_;
        const bool arrived = wake_.wait_until(lock, deadline, [this] { return !jobs_.empty(); });
        --waiting_;
        if (!arrived) return false;
    }
    job = jobs_.pop();
    return true;
}

bool MainQueueCore::tryNext(Job& job) {
    std::lock_guard lock(mutex_);
    if (jobs_.empty()) return false;
    job = jobs_.pop();
    return true;
}

void MainQueueCore::runOne(Job& job) {
    job.run(*this);
    job = Job{};
}

void MainQueueCore::run() {
    requireMainThread("MainQueue::run()");
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            ++waiting_;
            wake_.wait(lock, [this] { return stopRequested_ || !jobs_.empty(); });
            --waiting_;
            if (stopRequested_) {
                stopRequested_ = false;
                return;
            }
            job = jobs_.pop();
        }
        runOne(job);
    }
}

void MainQueueCore::stop() {
    std::lock_guard lock(mutex_);
    stopRequested_ = true;
    wake_.notify_all();
}

size_t MainQueueCore::drain() {
    requireMainThread("MainQueue::drain()");
    size_t count = 0;
    Job job;
    while (tryNext(job)) {
        runOne(job);
        ++count;
    }
    return count;
}

bool MainQueueCore::runUntil(const std::function<bool()>& predicate, double timeoutSeconds) {
    requireMainThread("MainQueue::runUntil()");
    using SteadyClock = std::chrono::steady_clock;
    const double seconds = std::isnan(timeoutSeconds) ? 0.0 : std::fmin(std::fmax(timeoutSeconds, 0.0), 1e9);
    const auto deadline =
        SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
    Job job;
    for (;;) {
        if (predicate()) return true;
        // Work already queued gets its turn before the timeout is looked at, so a short timeout
        // still runs what is there; a stream of work cannot outlast the timeout either.
        const bool ran = tryNext(job);
        if (ran) runOne(job);
        const auto now = SteadyClock::now();
        if (now >= deadline) return predicate();
        if (!ran && next(job, std::min(deadline, now + predicatePollInterval))) runOne(job);
    }
}

} // namespace Dispatch::detail
