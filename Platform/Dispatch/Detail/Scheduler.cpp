/*
 * Keeps two heaps of waiting jobs, one for the steady clock and one for a manual clock, and passes
 * each job to its queue when its deadline comes. schedule() enqueues work that is due and pushes
 * the rest; timerLoop() empties the real heap, advanceManualClock() the manual one. mutex_ guards
 * both heaps and the sequence counter. The waiter list has a lock of its own, taken after mutex_
 * is released.
 */
#include "Platform/Dispatch/Detail/Scheduler.hpp"

#include "Platform/Base/Assertions.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>
#include <thread>

namespace Dispatch::detail {

namespace {

// The timer thread wakes at least this often, so that far deadlines never overflow a wait.
constexpr auto longestTimerSleep = std::chrono::hours(1);

} // namespace

Scheduler& Scheduler::shared() {
    // Never destroyed: the timer thread lives as long as the process.
    static Scheduler* instance = new Scheduler;
    return *instance;
}

// timerLoop() turns these values back into steady_clock time points, so both must count from that
// clock's epoch.
uint64_t Scheduler::realNow() {
    const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

DispatchTime Scheduler::now() const {
    if (isManual()) return DispatchTime::fromUptimeNanoseconds(manualNanoseconds_.load(std::memory_order_acquire));
    return DispatchTime::fromUptimeNanoseconds(realNow());
}

// Called with mutex_ held. Both heaps draw from one counter, so of two jobs due at 500, numbered 7
// and 8, number 7 reaches the front first.
void Scheduler::push(std::vector<TimerEntry>& heap, DispatchTime deadline, const DispatchQueue& queue, Job job) {
    heap.push_back(TimerEntry{deadline.uptimeNanoseconds(), sequence_++, queue, std::move(job)});
    std::push_heap(heap.begin(), heap.end(), TimerEntry::Later{});
}

// With deadlines 100, 200 and 300 and `now` at 200, the first two go out and 300 stays.
void Scheduler::handDue(std::vector<TimerEntry>& heap, uint64_t now) {
    while (!heap.empty() && heap.front().deadline <= now) {
        // Moves the earliest entry to the back, where its job can be moved out without disturbing
        // the heap. The entry goes after the enqueue, as it may hold the queue's last handle.
        std::pop_heap(heap.begin(), heap.end(), TimerEntry::Later{});
        TimerEntry& entry = heap.back();
        entry.queue.enqueue(std::move(entry.job));
        heap.pop_back();
    }
}

// The clock in force at this call picks the heap for good: real entries still fire by real time if
// a manual clock is installed later.
void Scheduler::schedule(DispatchTime deadline, const DispatchQueue& queue, Job job) {
    std::lock_guard lock(mutex_);
    if (isManual()) {
        // Relaxed is enough, since the manual time is written only under mutex_.
        if (deadline.uptimeNanoseconds() <= manualNanoseconds_.load(std::memory_order_relaxed)) {
            queue.enqueue(std::move(job));
        } else {
            push(manualEntries_, deadline, queue, std::move(job));
        }
        return;
    }
    if (deadline.uptimeNanoseconds() <= realNow()) {
        queue.enqueue(std::move(job));
        return;
    }
    // The entry gets number sequence_ - 1, so finding that number at the front below means it
    // became the earliest.
    push(realEntries_, deadline, queue, std::move(job));
    if (!timerRunning_) {
        // Never reset, so one timer thread serves the process. It blocks on mutex_ until this call
        // returns and then finds the entry without a notify.
        timerRunning_ = true;
        try {
            std::thread([this] { timerLoop(); }).detach();
        } catch (const std::system_error& error) {
            Base::fatalError(std::string("cannot start the dispatch timer thread: ") + error.what());
        }
    } else if (realEntries_.front().sequence == sequence_ - 1) {
        // The new entry is the earliest: the timer sleeps too long otherwise.
        timerWake_.notify_one();
    }
}

// Holds mutex_ except while waiting. Each pass looks at the heap afresh, so a spurious wake does
// no harm.
void Scheduler::timerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const uint64_t now = realNow();
        handDue(realEntries_, now);
        if (realEntries_.empty()) {
            // No time limit is needed: the first entry pushed onto an empty heap is its front, so
            // schedule() notifies.
            timerWake_.wait(lock);
            continue;
        }
        const auto wakeAt = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(now)) + longestTimerSleep;
        const uint64_t limit = static_cast<uint64_t>(wakeAt.time_since_epoch().count());
        // For a deadline three hours away the thread wakes after one hour, finds nothing due and
        // sleeps again.
        const uint64_t deadline = std::min(realEntries_.front().deadline, limit);
        timerWake_.wait_until(lock, std::chrono::steady_clock::time_point(std::chrono::nanoseconds(deadline)));
    }
}

void Scheduler::installManualClock() {
    std::lock_guard lock(mutex_);
    if (isManual()) Base::fatalError("a ManualClock is installed already");
    // Starting from real time keeps deadlines computed before the installation comparable.
    manualNanoseconds_.store(realNow(), std::memory_order_relaxed);
    manualGeneration_.fetch_add(1, std::memory_order_relaxed);
    // Stored last with release, so a reader that sees the flag also sees the starting time.
    manual_.store(true, std::memory_order_release);
}

void Scheduler::removeManualClock() {
    std::vector<TimerEntry> dropped;
    {
        std::lock_guard lock(mutex_);
        manual_.store(false, std::memory_order_release);
        // Ends waits in progress: waitUntil() compares this with the generation it started under.
        manualGeneration_.fetch_add(1, std::memory_order_release);
        dropped.swap(manualEntries_);
    }
    wakeWaiters();
    // `dropped` goes here, outside the lock: its work may capture anything.
}

void Scheduler::advanceManualClock(double seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds >= 0)) Base::fatalError("ManualClock::advance() needs a number of seconds of 0 or more");
    {
        std::lock_guard lock(mutex_);
        if (!isManual()) Base::fatalError("ManualClock::advance() without an installed manual clock");
        const DispatchTime next =
            DispatchTime::fromUptimeNanoseconds(manualNanoseconds_.load(std::memory_order_relaxed)) + seconds;
        // Set before the due work goes out, under the same lock, so a concurrent schedule()
        // measures against the new time.
        manualNanoseconds_.store(next.uptimeNanoseconds(), std::memory_order_release);
        handDue(manualEntries_, next.uptimeNanoseconds());
    }
    wakeWaiters();
}

size_t Scheduler::manualScheduledCount() const {
    std::lock_guard lock(mutex_);
    return manualEntries_.size();
}

void Scheduler::addWaiter(std::mutex& mutex, std::condition_variable& condition) {
    std::lock_guard lock(waitersMutex_);
    waiters_.emplace_back(&mutex, &condition);
}

// Erases a single match: two threads waiting on the same pair are registered twice, and the other
// must stay.
void Scheduler::removeWaiter(std::mutex& mutex, std::condition_variable& condition) {
    std::lock_guard lock(waitersMutex_);
    const auto found = std::find(waiters_.begin(), waiters_.end(), std::pair{&mutex, &condition});
    if (found != waiters_.end()) waiters_.erase(found);
}

// Holding waitersMutex_ throughout keeps a waiter from unregistering, and its condition from going
// away, in mid-loop.
void Scheduler::wakeWaiters() {
    std::lock_guard lock(waitersMutex_);
    for (const auto& [mutex, condition] : waiters_) {
        // Taking the waiter's mutex orders this wake after its last look at the time.
        std::lock_guard waiterLock(*mutex);
        condition->notify_all();
    }
}

} // namespace Dispatch::detail
