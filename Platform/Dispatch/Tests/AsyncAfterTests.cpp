/*
 * Checks that work posted with asyncAfter reaches its queue in deadline order, on a manual clock
 * and on the real one. With a manual clock a test schedules, advances, and then drains the main
 * queue or waits for a group, because advancing hands work over without running it. Main-queue
 * work that a test leaves behind makes the fixture's TearDown fail.
 */
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchWorkItem.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace {

using Dispatch::DispatchGroup;
using Dispatch::DispatchQueue;
using Dispatch::DispatchTime;
using Dispatch::DispatchTimeoutResult;
using Dispatch::DispatchWorkItem;
using Dispatch::MainQueue;
using Dispatch::Testing::ManualClock;

// Real seconds that runUntil() may take before a test fails instead of hanging.
constexpr double safetyNet = 20;

class AsyncAfterTests : public ::testing::Test {
protected:
    // Each test consumes its own main-queue work; anything left is a fault.
    void TearDown() override { EXPECT_EQ(MainQueue::drain(), 0u); }
};

TEST_F(AsyncAfterTests, ManualClockHandsWorkOverInDeadlineThenPostingOrder) {
    struct Scheduled {
        double after;
        const char* name;
    };
    struct Step {
        double advance;
        std::vector<std::string> expected;
    };
    struct Case {
        const char* title;
        std::vector<Scheduled> scheduled;
        std::vector<Step> steps;
    };
    // Advances add up: 0.999 s and then 0.001 s land exactly on the 1 s deadline, so work is due
    // at equality. In the last case "past" runs after "now" although its deadline is earlier,
    // since work that is already due goes to the queue as it is posted and is not sorted.
    const Case cases[] = {
        {"nothing before its deadline, then exactly at it",
         {{1.0, "one"}},
         {{0.999, {}}, {0.001, {"one"}}, {5, {}}}},
        {"deadline order across one advance",
         {{3, "c"}, {1, "a"}, {2, "b"}},
         {{10, {"a", "b", "c"}}}},
        {"equal deadlines keep posting order",
         {{2, "first"}, {1, "early"}, {2, "second"}, {2, "third"}},
         {{0.5, {}}, {0.5, {"early"}}, {1, {"first", "second", "third"}}}},
        {"due at once without an advance",
         {{0, "now"}, {-1, "past"}, {1, "later"}},
         {{0, {"now", "past"}}, {1, {"later"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // One clock for each case: it goes at the end of the iteration, which lets the next case
        // install its own.
        ManualClock clock;
        std::vector<std::string> ran;
        // All deadlines count from one reading, so equal offsets give equal deadlines.
        const auto start = DispatchTime::now();
        for (const auto& item : c.scheduled) {
            DispatchQueue::main().asyncAfter(start + item.after,
                                             [&ran, name = std::string(item.name)] { ran.push_back(name); });
        }
        for (const auto& step : c.steps) {
            clock.advance(step.advance);
            // Each step is compared only with what ran since the step before.
            ran.clear();
            MainQueue::drain();
            EXPECT_EQ(ran, step.expected) << "after advancing " << step.advance;
        }
        EXPECT_EQ(clock.scheduledCount(), 0u);
    }
}

TEST_F(AsyncAfterTests, ManualClockHandsWorkToSerialQueuesInDeadlineOrder) {
    ManualClock clock;
    const DispatchQueue queue("after.serial");
    DispatchGroup group;
    std::mutex mutex;
    std::vector<int> ran;
    const auto start = DispatchTime::now();
    // Posted as 3, 1, 2, so the order 1, 2, 3 can only come from the deadlines.
    for (int i : {3, 1, 2}) {
        // Entered before posting, so the wait below cannot find the group empty too early.
        group.enter();
        queue.asyncAfter(start + i, [&, i, group] {
            std::lock_guard lock(mutex);
            ran.push_back(i);
            group.leave();
        });
    }
    EXPECT_EQ(clock.scheduledCount(), 3u);
    clock.advance(3);
    // Time stands still here, so a finite deadline would not end this wait either.
    ASSERT_EQ(group.wait(DispatchTime::distantFuture()), DispatchTimeoutResult::success);
    std::lock_guard lock(mutex);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(AsyncAfterTests, CancelledWorkItemIsSkippedAtItsDeadline) {
    ManualClock clock;
    int ran = 0;
    auto cancelled = DispatchWorkItem::make([&] { ran += 1; });
    auto kept = DispatchWorkItem::make([&] { ran += 10; });
    DispatchQueue::main().asyncAfter(DispatchTime::now() + 0.1, cancelled);
    DispatchQueue::main().asyncAfter(DispatchTime::now() + 0.1, kept);
    cancelled->cancel();
    clock.advance(0.1);
    // The cancelled item still counts as a work that was drained, but only the kept one adds to
    // ran: 10, not 11.
    EXPECT_EQ(MainQueue::drain(), 2u);
    EXPECT_EQ(ran, 10);
}

TEST_F(AsyncAfterTests, RemovingTheManualClockDropsWhatWaits) {
    bool ran = false;
    {
        ManualClock clock;
        DispatchQueue::main().asyncAfter(DispatchTime::now() + 1, [&] { ran = true; });
    }
    // The work was 1 s short of its deadline when the clock went, so the queue never received it.
    EXPECT_EQ(MainQueue::drain(), 0u);
    EXPECT_FALSE(ran);
}

TEST_F(AsyncAfterTests, RealClockRunsWorkWhenDueInDeadlineOrder) {
    std::vector<std::string> ran;
    const auto now = DispatchTime::now();
    DispatchQueue::main().asyncAfter(now + 0.03, [&] { ran.push_back("later"); });
    DispatchQueue::main().asyncAfter(now + 0.01, [&] { ran.push_back("sooner"); });
    DispatchQueue::main().asyncAfter(DispatchTime::distantFuture(), [&] { ran.push_back("never"); });
    // Waits for two entries, not three, because the distantFuture() work does not come due.
    EXPECT_TRUE(MainQueue::runUntil([&] { return ran.size() == 2; }, safetyNet));
    EXPECT_GE(DispatchTime::now(), now + 0.03);
    EXPECT_EQ(ran, (std::vector<std::string>{"sooner", "later"}));
}

} // namespace
