#pragma once

#include "Platform/Dispatch/Detail/TimerEntry.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace Dispatch::detail {

// The dispatch clock and the work waiting for a deadline. Real deadlines are watched by one
// timer thread, started with the first such work, that sleeps until the earliest deadline. While a
// manual clock is installed, time moves only when a test advances it, and the work scheduled
// meanwhile waits here until an advance reaches its deadline.
class Scheduler {
public:
    static Scheduler& shared();

    DispatchTime now() const;
    bool isManual() const { return manual_.load(std::memory_order_acquire); }

    void schedule(DispatchTime deadline, const DispatchQueue& queue, Job job);

    void installManualClock();
    void removeManualClock();
    void advanceManualClock(double seconds);
    size_t manualScheduledCount() const;

    // Timed waits under a manual clock: a waiter registers its mutex and condition variable so that
    // an advance (or the clock's removal) wakes it. Register and unregister without holding the
    // mutex. The generation changes whenever a manual clock is installed or removed.
    uint64_t manualGeneration() const { return manualGeneration_.load(std::memory_order_acquire); }
    void addWaiter(std::mutex& mutex, std::condition_variable& condition);
    void removeWaiter(std::mutex& mutex, std::condition_variable& condition);

private:
    Scheduler() = default;

    static uint64_t realNow();
    void push(std::vector<TimerEntry>& heap, DispatchTime deadline, const DispatchQueue& queue, Job job);
    // Hands every entry due at `now` to its queue, in deadline order. Called with mutex_ held, so
    // that work due at once cannot overtake work handed out here.
    static void handDue(std::vector<TimerEntry>& heap, uint64_t now);
    void timerLoop();
    void wakeWaiters();

    mutable std::mutex mutex_;
    std::condition_variable timerWake_;
    std::vector<TimerEntry> realEntries_;
    std::vector<TimerEntry> manualEntries_;
    uint64_t sequence_ = 0;
    bool timerRunning_ = false;

    std::atomic<bool> manual_{false};
    std::atomic<uint64_t> manualNanoseconds_{0};
    std::atomic<uint64_t> manualGeneration_{0};

    std::mutex waitersMutex_;
    std::vector<std::pair<std::mutex*, std::condition_variable*>> waiters_;
};

} // namespace Dispatch::detail
