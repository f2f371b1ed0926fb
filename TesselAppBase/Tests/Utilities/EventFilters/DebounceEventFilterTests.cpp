/*
 * Tests a debounce filter against a manual clock, so no real time passes. An action given to
 * handle() waits for the delay and is replaced by a newer one or forgotten on reset(). Advancing
 * the clock makes the work due, and draining or syncing the queue then lets it run, so the tests
 * do both before they look at the result.
 */
#include "TesselAppBase/Main/Utilities/EventFilters/DebounceEventFilter.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

using TesselAppBase::DebounceEventFilter;

TEST(DebounceEventFilter, RunsOnlyTheLastActionOfABurstOnceTheDelayHasPassed) {
    Dispatch::Testing::ManualClock clock;
    Dispatch::MainQueue::drain();
    DebounceEventFilter filter(0.1);
    std::vector<int> ran;

    for (int event = 1; event <= 5; ++event) {
        filter.handle([&ran, event] { ran.push_back(event); });
        Dispatch::MainQueue::drain();
        EXPECT_TRUE(ran.empty()) << "never synchronously, nor before the delay";
        // Events fall at 0, 0.05, 0.10, 0.15 and 0.20. The first delay ends at 0.10, within the
        // burst, yet nothing runs because newer events have replaced it.
        if (event < 5) clock.advance(0.05);
    }
    // Time is now 0.29, short of the 0.30 at which the fifth event is due; the next step reaches
    // 0.301.
    clock.advance(0.09);
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(ran.empty());

    clock.advance(0.011);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(ran, std::vector<int>{5});

    clock.advance(1);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(ran, std::vector<int>{5});
}

TEST(DebounceEventFilter, ResetForgetsThePendingActionButNotLaterOnes) {
    Dispatch::Testing::ManualClock clock;
    DebounceEventFilter filter(0.1);
    int runs = 0;

    filter.handle([&runs] { ++runs; });
    filter.reset();
    clock.advance(0.2);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(runs, 0);

    filter.handle([&runs] { ++runs; });
    clock.advance(0.1);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(runs, 1);
}

TEST(DebounceEventFilter, RunsOnItsQueueAndOutlivesTheFilter) {
    Dispatch::Testing::ManualClock clock;
    const Dispatch::DispatchQueue queue("debounce-test");
    // Atomic because the action writes them on the queue while the test reads them from its own
    // thread.
    std::atomic<bool> onQueue{false};
    std::atomic<int> runs{0};
    {
        DebounceEventFilter filter(0.5, queue);
        filter.handle([&] {
            onQueue = queue.isCurrent();
            ++runs;
        });
    }
    // Releasing the filter does not cancel what it scheduled.
    clock.advance(0.5);
    // The empty block queues up behind the due action, so returning from sync() means that the
    // action has finished.
    queue.sync([] {});
    EXPECT_EQ(runs.load(), 1);
    EXPECT_TRUE(onQueue.load());
}

} // namespace
