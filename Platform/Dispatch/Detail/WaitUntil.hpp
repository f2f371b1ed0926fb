#pragma once

#include "Platform/Dispatch/Detail/Scheduler.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Dispatch::detail {

// Waits on `condition` until `ready()` holds or the dispatch clock reaches `deadline`; returns
// whether it holds. `lock` holds the mutex that guards what `ready` reads. Under a manual clock
// the wait ends when an advance reaches the deadline, or when the clock is removed.
template <class Ready>
bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& condition, DispatchTime deadline,
               Ready ready) {
    if (ready()) return true;
    if (deadline.isDistantFuture()) {
        condition.wait(lock, ready);
        return true;
    }
    Scheduler& scheduler = Scheduler::shared();
    const uint64_t generation = scheduler.manualGeneration();
    if (!scheduler.isManual()) {
        using SteadyClock = std::chrono::steady_clock;
        for (;;) {
            const DispatchTime now = scheduler.now();
            if (now >= deadline) return ready();
            // Capped, so that a far deadline never overflows inside the wait.
            const uint64_t until = std::min(deadline.uptimeNanoseconds(), (now + 3600.0).uptimeNanoseconds());
            condition.wait_until(lock, SteadyClock::time_point(std::chrono::nanoseconds(until)));
            if (ready()) return true;
        }
    }

    std::mutex& mutex = *lock.mutex();
    lock.unlock();
    scheduler.addWaiter(mutex, condition);
    lock.lock();
    bool held = false;
    for (;;) {
        if (ready()) {
            held = true;
            break;
        }
        if (scheduler.manualGeneration() != generation || scheduler.now() >= deadline) break;
        condition.wait(lock);
    }
    lock.unlock();
    scheduler.removeWaiter(mutex, condition);
    lock.lock();
    return held || ready();
}

} // namespace Dispatch::detail
