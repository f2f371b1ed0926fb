/*
 * Checks the semaphore's count: it begins at the given value, a successful wait takes one, and a
 * signal gives one back. A wait whose deadline is now does not block, so it shows whether anything
 * is left to take.
 */
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchSemaphore.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace {

using Dispatch::DispatchQueue;
using Dispatch::DispatchSemaphore;
using Dispatch::DispatchTime;
using Dispatch::DispatchTimeoutResult;

TEST(DispatchSemaphoreTests, StartingValueAllowsThatManyWaits) {
    for (int value : {0, 1, 3}) {
        const DispatchSemaphore semaphore(value);
        for (int i = 0; i < value; ++i) {
            EXPECT_EQ(semaphore.wait(DispatchTime::now()), DispatchTimeoutResult::success) << value;
        }
        // With a value of 3, the three waits above used it up and this fourth one finds nothing.
        EXPECT_EQ(semaphore.wait(DispatchTime::now()), DispatchTimeoutResult::timedOut) << value;
        // The signal is kept although nobody waits, and the next wait takes it.
        EXPECT_FALSE(semaphore.signal()) << "nobody waits";
        EXPECT_EQ(semaphore.wait(DispatchTime::now()), DispatchTimeoutResult::success) << value;
    }
}

TEST(DispatchSemaphoreTests, SignalsFromOtherThreadsReachWaitersOnce) {
    const DispatchSemaphore semaphore(0);
    constexpr int signals = 50;
    std::thread signaller([&] {
        for (int i = 0; i < signals; ++i) semaphore.signal();
    });
    for (int i = 0; i < signals; ++i) ASSERT_EQ(semaphore.wait(), DispatchTimeoutResult::success);
    signaller.join();
    // 50 signals met 50 waits, so none is left over.
    EXPECT_EQ(semaphore.wait(DispatchTime::now()), DispatchTimeoutResult::timedOut);
}

TEST(DispatchSemaphoreTests, WaitTimesOutWhenTheManualClockPassesTheDeadline) {
    Dispatch::Testing::ManualClock clock;
    const DispatchSemaphore semaphore(0);
    const auto deadline = DispatchTime::now() + 0.5;
    DispatchTimeoutResult result = DispatchTimeoutResult::success;
    std::thread waiter([&] { result = semaphore.wait(deadline); });
    // The waiter may start before or after this advance; the deadline is reached either way.
    clock.advance(0.5);
    waiter.join();
    EXPECT_EQ(result, DispatchTimeoutResult::timedOut);
}

} // namespace
