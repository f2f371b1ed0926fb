/*
 * Checks a work item through its life: performed directly or by a queue, cancelled before or
 * during a run, waited for, and followed by notifications. Main-queue notifications stay queued
 * until a drain, so a test can look at the state between posting and running. Semaphores and joins
 * set the order between threads where it matters, without sleeping.
 */
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchSemaphore.hpp"
#include "Platform/Dispatch/DispatchWorkItem.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using Dispatch::DispatchQueue;
using Dispatch::DispatchSemaphore;
using Dispatch::DispatchTime;
using Dispatch::DispatchTimeoutResult;
using Dispatch::DispatchWorkItem;
using Dispatch::MainQueue;

constexpr double safetyNet = 20;

class DispatchWorkItemTests : public ::testing::Test {
protected:
    // Each test consumes its own main-queue work; anything left is a fault.
    void TearDown() override { EXPECT_EQ(MainQueue::drain(), 0u); }
};

TEST_F(DispatchWorkItemTests, PerformRunsOnTheCallingThreadAndNotifies) {
    std::vector<std::string> events;
    auto item = DispatchWorkItem::make([&] { events.push_back("work"); });
    item->notify(DispatchQueue::main(), [&] { events.push_back("first notify"); });
    item->notify(DispatchQueue::main(), [&] { events.push_back("second notify"); });
    // No run has ended yet, so a wait that may not block reports a timeout.
    EXPECT_EQ(item->wait(DispatchTime::now()), DispatchTimeoutResult::timedOut);

    item->perform();
    // Both notifications are posted by now, but posting does not run them.
    EXPECT_EQ(events, (std::vector<std::string>{"work"}));
    EXPECT_EQ(item->wait(DispatchTime::now()), DispatchTimeoutResult::success);
    EXPECT_EQ(MainQueue::drain(), 2u);
    EXPECT_EQ(events, (std::vector<std::string>{"work", "first notify", "second notify"}));

    // After the end, a notification is posted at once.
    item->notify(DispatchQueue::main(), [&] { events.push_back("late notify"); });
    // Still the three events from before: the late notification is queued and has not run.
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(MainQueue::drain(), 1u);
    EXPECT_EQ(events.back(), "late notify");
}

TEST_F(DispatchWorkItemTests, CancelBeforeStartSkipsTheWork) {
    int ran = 0;
    bool notified = false;
    auto item = DispatchWorkItem::make([&] { ++ran; });
    item->notify(DispatchQueue::main(), [&] { notified = true; });
    EXPECT_FALSE(item->isCancelled());
    item->cancel();
    EXPECT_TRUE(item->isCancelled());

    DispatchQueue::main().async(item);
    // Runs the skipped item and then the notification which that run posts meanwhile.
    MainQueue::drain();
    // A direct run is skipped as well. It posts nothing more, since the first run took the stored
    // notification; a second one would show up in TearDown.
    item->perform();
    EXPECT_EQ(ran, 0);
    // The skipped run still ends the item.
    EXPECT_TRUE(notified);
    EXPECT_EQ(item->wait(DispatchTime::now()), DispatchTimeoutResult::success);
}

TEST_F(DispatchWorkItemTests, CancelDuringARunLetsItFinishAndSkipsLaterRuns) {
    DispatchSemaphore started(0);
    DispatchSemaphore proceed(0);
    std::atomic<int> runs{0};
    std::atomic<bool> sawCancel{false};
    // Declared before it is assigned, because the work reads the item through a reference to this
    // variable.
    std::shared_ptr<DispatchWorkItem> item;
    item = DispatchWorkItem::make([&, started, proceed] {
        started.signal();
        // Holds the run open until the test has cancelled; the deadline keeps a failed test from
        // blocking for good.
        proceed.wait(DispatchTime::now() + safetyNet);
        sawCancel = item->isCancelled();
        ++runs;
    });
    const DispatchQueue queue("item.cancel");
    queue.async(item);
    // Cancelling before the work is under way could skip this run altogether.
    ASSERT_EQ(started.wait(DispatchTime::now() + safetyNet), DispatchTimeoutResult::success);
    item->cancel();
    proceed.signal();
    ASSERT_EQ(item->wait(DispatchTime::now() + safetyNet), DispatchTimeoutResult::success);
    EXPECT_EQ(runs.load(), 1);
    EXPECT_TRUE(sawCancel.load());

    queue.async(item);
    // wait() would return at once here, as the item has already ended. An empty sync on the serial
    // queue returns only after the item ahead of it has been dealt with.
    queue.sync([] {});
    EXPECT_EQ(runs.load(), 1);
}

TEST_F(DispatchWorkItemTests, WaitFromAnotherThreadEndsWithTheRun) {
    auto item = DispatchWorkItem::make([] {});
    DispatchTimeoutResult result = DispatchTimeoutResult::timedOut;
    std::thread waiter([&] { result = item->wait(); });
    DispatchQueue::global().async(item);
    // The join also makes it correct to read result, a plain variable written by the other thread.
    waiter.join();
    EXPECT_EQ(result, DispatchTimeoutResult::success);
}

TEST_F(DispatchWorkItemTests, WaitTimesOutOnTheManualClock) {
    Dispatch::Testing::ManualClock clock;
    auto item = DispatchWorkItem::make([] {});
    DispatchTimeoutResult result = DispatchTimeoutResult::success;
    const auto deadline = DispatchTime::now() + 2;
    std::thread waiter([&] { result = item->wait(deadline); });
    // Nothing performs the item, so only the clock can end this wait, and 2 s reaches the deadline
    // exactly.
    clock.advance(2);
    waiter.join();
    EXPECT_EQ(result, DispatchTimeoutResult::timedOut);
}

} // namespace
