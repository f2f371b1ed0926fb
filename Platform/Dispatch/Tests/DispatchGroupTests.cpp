/*
 * Checks that a group's notifications and waits follow its enters and leaves: from several
 * threads, around async work, with nothing entered, and on a manual clock. Main-queue
 * notifications run only when a test drains or runs that queue, which lets the tests tell posting
 * from running. A wait whose deadline is now does not block, so it serves to ask whether the group
 * is empty.
 */
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchSemaphore.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using Dispatch::DispatchGroup;
using Dispatch::DispatchQueue;
using Dispatch::DispatchSemaphore;
using Dispatch::DispatchTime;
using Dispatch::DispatchTimeoutResult;
using Dispatch::MainQueue;
using Dispatch::Testing::ManualClock;

// Real seconds to wait for work on other threads before a test fails instead of hanging.
constexpr double safetyNet = 20;

class DispatchGroupTests : public ::testing::Test {
protected:
    // Each test consumes its own main-queue work; anything left is a fault.
    void TearDown() override { EXPECT_EQ(MainQueue::drain(), 0u); }
};

TEST_F(DispatchGroupTests, NotifiesOnceAfterLeavesFromSeveralThreads) {
    constexpr int workers = 8;
    const DispatchGroup group;
    // All enters come before the first leave, so the group cannot empty until the eighth leave.
    for (int i = 0; i < workers; ++i) group.enter();
    std::atomic<int> left{0};
    std::vector<std::string> notified;
    // Starts at -1 to tell a notification that never ran from one that saw no leaves.
    int leftWhenNotified = -1;
    group.notify(DispatchQueue::main(), [&] {
        notified.push_back("main");
        leftWhenNotified = left.load();
    });
    const DispatchQueue serial("group.notify");
    DispatchSemaphore serialNotified(0);
    // The captured copy signals the same semaphore that the test waits on.
    group.notify(serial, [serialNotified] { serialNotified.signal(); });

    std::vector<std::thread> threads;
    for (int i = 0; i < workers; ++i) {
        threads.emplace_back([&] {
            // Counted before leave(), so when the last leave empties the group the count is
            // already 8.
            ++left;
            group.leave();
        });
    }
    for (auto& thread : threads) thread.join();

    // The joined threads have made all their leaves, so the notification is queued by now, and
    // just once.
    EXPECT_EQ(MainQueue::drain(), 1u);
    EXPECT_EQ(notified, (std::vector<std::string>{"main"}));
    EXPECT_EQ(leftWhenNotified, workers);
    // This notification runs on another thread, so it has to be waited for and not drained.
    EXPECT_EQ(serialNotified.wait(DispatchTime::now() + safetyNet), DispatchTimeoutResult::success);
}

TEST_F(DispatchGroupTests, AsyncEntersAndLeavesAroundWorkOnAnyQueue) {
    const DispatchGroup group;
    const DispatchQueue serial("group.async");
    std::atomic<int> ran{0};
    for (int i = 0; i < 5; ++i) {
        group.async(serial, [&] { ++ran; });
        group.async(DispatchQueue::global(), [&] { ++ran; });
    }
    bool notified = false;
    int ranWhenNotified = 0;
    group.notify(DispatchQueue::main(), [&] {
        notified = true;
        ranWhenNotified = ran.load();
    });
    // A single drain could come too early: the works run on other threads and may not have left
    // the group yet.
    EXPECT_TRUE(MainQueue::runUntil([&] { return notified; }, safetyNet));
    EXPECT_EQ(ranWhenNotified, 10);
    EXPECT_EQ(group.wait(DispatchTime::now()), DispatchTimeoutResult::success);
}

TEST_F(DispatchGroupTests, NotifyWithNothingEnteredIsStillAsynchronous) {
    const DispatchGroup group;
    bool notified = false;
    group.notify(DispatchQueue::main(), [&] { notified = true; });
    EXPECT_FALSE(notified);
    EXPECT_EQ(MainQueue::drain(), 1u);
    EXPECT_TRUE(notified);

    // The group can be used again after it has emptied.
    group.enter();
    notified = false;
    group.notify(DispatchQueue::main(), [&] { notified = true; });
    // The group is entered again, so this notification is held back and nothing is queued.
    EXPECT_EQ(MainQueue::drain(), 0u);
    group.leave();
    EXPECT_FALSE(notified) << "posted, not run inside leave()";
    EXPECT_EQ(MainQueue::drain(), 1u);
    EXPECT_TRUE(notified);
}

TEST_F(DispatchGroupTests, WaitSucceedsOnceEmptyAndTimesOutOtherwise) {
    const DispatchGroup group;
    EXPECT_EQ(group.wait(DispatchTime::now()), DispatchTimeoutResult::success);

    group.enter();
    EXPECT_EQ(group.wait(DispatchTime::now()), DispatchTimeoutResult::timedOut);
    std::thread leaver([&] { group.leave(); });
    // Succeeds whether the leave comes before or during the wait.
    EXPECT_EQ(group.wait(), DispatchTimeoutResult::success);
    leaver.join();
}

TEST_F(DispatchGroupTests, WaitTimesOutWhenTheManualClockPassesTheDeadline) {
    ManualClock clock;
    const DispatchGroup group;
    group.enter();

    // Not yet at the deadline: the wait lasts until the leave.
    const auto deadline = DispatchTime::now() + 5;
    // Leaves 0.1 s on a clock that stands still, so the wait cannot time out, however late the
    // thread starts.
    clock.advance(4.9);
    // Starts as the opposite of the expected result, so an unset value would fail the check.
    DispatchTimeoutResult early = DispatchTimeoutResult::timedOut;
    std::thread waiter([&] { early = group.wait(deadline); });
    group.leave();
    waiter.join();
    EXPECT_EQ(early, DispatchTimeoutResult::success);

    // Past the deadline: the advance ends the wait, whether it comes before or during the wait.
    group.enter();
    // The clock is 4.9 s past its start, so this deadline is at 5.9 s and an advance of 1 reaches
    // it exactly.
    const auto second = DispatchTime::now() + 1;
    DispatchTimeoutResult late = DispatchTimeoutResult::success;
    std::thread lateWaiter([&] { late = group.wait(second); });
    clock.advance(1);
    lateWaiter.join();
    EXPECT_EQ(late, DispatchTimeoutResult::timedOut);
    // Balances the enter only after the join; an earlier leave could let the wait succeed.
    group.leave();
}

} // namespace
