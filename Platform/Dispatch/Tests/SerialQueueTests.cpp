/*
 * Exercises serial queues and the global queue with real threads: order and exclusion within one
 * queue, identity of handles, the lifetime of a queue's thread, and work that overlaps across
 * queues or on the global queue. Semaphores force the interleaving a test needs, and groups or a
 * final sync tell the test when the work is over. Locals are captured by reference, so a test has
 * to wait for its work before it reads them or returns.
 */
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchSemaphore.hpp"
#include "Platform/Dispatch/Testing/SerialQueueThreads.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Dispatch::DispatchGroup;
using Dispatch::DispatchQueue;
using Dispatch::DispatchSemaphore;
using Dispatch::DispatchTime;
using Dispatch::DispatchTimeoutResult;
using Dispatch::Testing::SerialQueueThreads;

constexpr double safetyNet = 20; // seconds; only reached when the code under test is broken

TEST(SerialQueueTests, KeepsEachPostersOrderAndRunsOneAtATimeOnItsOwnThread) {
    DispatchQueue queue("serial.order");
    constexpr int posters = 4;
    constexpr int perPoster = 400;
    // Touched only by the queue's work, read after a sync: the queue's ordering is what guards it.
    std::vector<std::pair<int, int>> ran;
    std::set<std::thread::id> threads;
    std::atomic<int> inside{0};
    std::atomic<int> mostInside{0};

    std::vector<std::thread> posting;
    for (int poster = 0; poster < posters; ++poster) {
        posting.emplace_back([&, poster] {
            for (int index = 0; index < perPoster; ++index) {
                queue.async([&, poster, index] {
                    const int now = ++inside;
                    int seen = mostInside.load();
                    // Raises the maximum without a lock. A failed exchange reloads seen, so the
                    // loop ends once this value is stored or a value at least as large is there.
                    // Two closures overlapping would give now = 2 and leave 2 behind; strict
                    // one-at-a-time work leaves 1.
                    while (now > seen && !mostInside.compare_exchange_weak(seen, now)) {
                    }
                    ran.emplace_back(poster, index);
                    threads.insert(std::this_thread::get_id());
                    --inside;
                });
            }
        });
    }
    for (auto& thread : posting) thread.join();
    queue.sync([] {}); // everything posted before has run

    // 4 posters times 400 closures gives 1600 entries.
    ASSERT_EQ(ran.size(), static_cast<size_t>(posters * perPoster));
    std::vector<int> next(posters, 0);
    for (const auto& [poster, index] : ran) {
        ASSERT_EQ(index, next[poster]) << "poster " << poster;
        ++next[poster];
    }
    EXPECT_EQ(mostInside.load(), 1);
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(*threads.begin(), std::this_thread::get_id());
}

TEST(SerialQueueTests, HandlesCompareByIdentity) {
    const DispatchQueue queue("serial.same");
    const DispatchQueue copy = queue;
    // The same label makes a separate queue: equality follows the queue a handle refers to, not
    // its name.
    const DispatchQueue namesake("serial.same");
    EXPECT_EQ(queue, copy);
    EXPECT_NE(queue, namesake);
    EXPECT_EQ(namesake.label(), "serial.same");
    EXPECT_EQ(DispatchQueue::main(), DispatchQueue::main());
    EXPECT_EQ(DispatchQueue::global(), DispatchQueue::global());
    EXPECT_NE(DispatchQueue::main(), DispatchQueue::global());
    EXPECT_EQ(DispatchQueue::main().label(), "main");
    EXPECT_EQ(DispatchQueue::global().label(), "global");
}

TEST(SerialQueueTests, PendingWorkOutlivesTheLastHandleAndThenTheThreadEnds) {
    // The live count is not tied to one queue, so threads left from earlier tests must be gone
    // before the exact counts below mean anything.
    ASSERT_TRUE(SerialQueueThreads::waitUntilAtMost(0, safetyNet));
    {
        const DispatchQueue idle("serial.idle");
        EXPECT_EQ(SerialQueueThreads::live(), 0u) << "a queue starts its thread with its first work";
    }

    DispatchSemaphore release(0);
    DispatchGroup group;
    std::atomic<int> ran{0};
    {
        const DispatchQueue queue("serial.ending");
        // This closure occupies the queue's one thread, so the work posted after it is still
        // pending when the handle goes out of scope. It takes its own copy of the semaphore
        // handle, and the signal below reaches it through that.
        queue.async([release] { release.wait(); }); // holds the rest back until the handle is gone
        for (int i = 0; i < 3; ++i) group.async(queue, [&ran] { ++ran; });
        // Work that holds the queue itself, and posts more onto it, keeps it going.
        group.enter();
        // The group was entered before this post and is left in the inner closure, so the wait
        // cannot succeed between the two. The captured queue copy is what the closure posts
        // through once the outer handle is gone.
        queue.async([queue, group, &ran] {
            queue.async([group, &ran] {
                ++ran;
                group.leave();
            });
        });
        // Five closures are queued by now, but a serial queue uses one thread for them all.
        EXPECT_EQ(SerialQueueThreads::live(), 1u);
    }
    release.signal();
    ASSERT_EQ(group.wait(DispatchTime::now() + safetyNet), DispatchTimeoutResult::success);
    // Three closures from the loop plus the nested one make 4.
    EXPECT_EQ(ran.load(), 4);
    // The thread winds down after its last work, possibly later than the group's end, so this
    // polls with a limit instead of reading the count once.
    EXPECT_TRUE(SerialQueueThreads::waitUntilAtMost(0, safetyNet));
}

TEST(SerialQueueTests, SeparateQueuesRunSideBySide) {
    // Each queue's work waits for the other's: only separate threads let both finish.
    const DispatchQueue first("serial.first");
    const DispatchQueue second("serial.second");
    DispatchSemaphore firstStarted(0);
    DispatchSemaphore secondStarted(0);
    DispatchGroup group;
    std::atomic<int> met{0};
    group.async(first, [&] {
        // Signalling before waiting matters: if both closures waited first, neither would be
        // released.
        firstStarted.signal();
        if (secondStarted.wait(DispatchTime::now() + safetyNet) == DispatchTimeoutResult::success) ++met;
    });
    group.async(second, [&] {
        secondStarted.signal();
        if (firstStarted.wait(DispatchTime::now() + safetyNet) == DispatchTimeoutResult::success) ++met;
    });
    // Twice the limit, 40 seconds, lets a closure whose own 20-second wait fails still finish
    // before the locals it refers to go away.
    ASSERT_EQ(group.wait(DispatchTime::now() + 2 * safetyNet), DispatchTimeoutResult::success);
    EXPECT_EQ(met.load(), 2);
}

TEST(GlobalQueueTests, RunsWorkConcurrently) {
    constexpr int width = 4;
    DispatchSemaphore arrived(0);
    DispatchSemaphore release(0);
    DispatchGroup group;
    std::atomic<int> released{0};
    for (int i = 0; i < width; ++i) {
        group.async(DispatchQueue::global(), [&] {
            arrived.signal();
            if (release.wait(DispatchTime::now() + safetyNet) == DispatchTimeoutResult::success) ++released;
        });
    }
    // All four must be running at once before any is let go.
    for (int i = 0; i < width; ++i) {
        // With room for only three at a time, the first three would block on release and the
        // fourth arrival would time out at i = 3.
        ASSERT_EQ(arrived.wait(DispatchTime::now() + safetyNet), DispatchTimeoutResult::success) << i;
    }
    for (int i = 0; i < width; ++i) release.signal();
    ASSERT_EQ(group.wait(DispatchTime::now() + safetyNet), DispatchTimeoutResult::success);
    EXPECT_EQ(released.load(), width);
}

} // namespace
