/*
 * Checks the main queue from the thread that drives it: work posted with main.async stays queued
 * until the test body calls drain, runUntil or run. The tests share the one main queue, so a body
 * has to consume exactly what it posted, and the fixture's last drain turns a leftover into a
 * failure. Queued work records its results in plain locals captured by reference, which works
 * because it runs on the test's own thread while those locals are alive.
 */
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Dispatch::DispatchQueue;
using Dispatch::MainQueue;

// A timeout in seconds for waits that are expected to end early; a passing run does not sit it
// out.
constexpr double safetyNet = 20;

class MainQueueTests : public ::testing::Test {
protected:
    // Each test consumes its own main-queue work; anything left is a fault.
    void TearDown() override { EXPECT_EQ(MainQueue::drain(), 0u); }
    const DispatchQueue& main = DispatchQueue::main();
};

TEST_F(MainQueueTests, DrainRunsWorkFromOtherThreadsInEachPostersOrderOnTheMainThread) {
    constexpr int posters = 3;
    constexpr int perPoster = 200;
    std::vector<std::pair<int, int>> ran;
    bool allOnMainThread = true;
    std::vector<std::thread> posting;
    for (int poster = 0; poster < posters; ++poster) {
        // The poster number is captured by value because the loop variable moves on while the
        // thread runs.
        posting.emplace_back([&, poster] {
            for (int index = 0; index < perPoster; ++index) {
                main.async([&, poster, index] {
                    // The flag and the vector need no lock: the closures are created on three
                    // threads, but they all run inside the drain below, one after another.
                    allOnMainThread = allOnMainThread && Dispatch::isMainThread();
                    ran.emplace_back(poster, index);
                });
            }
        });
    }
    // Joining before the drain makes its count exact: 3 posters times 200 gives 600 queued
    // closures.
    for (auto& thread : posting) thread.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the main thread drives the queue";

    EXPECT_EQ(MainQueue::drain(), static_cast<size_t>(posters * perPoster));
    std::vector<int> next(posters, 0);
    for (const auto& [poster, index] : ran) {
        // next[poster] is the index due from that poster. (0,0), (1,0), (0,1) passes, since
        // posters may interleave; (0,1) ahead of (0,0) fails.
        ASSERT_EQ(index, next[poster]);
        ++next[poster];
    }
    EXPECT_TRUE(allOnMainThread);
    EXPECT_EQ(MainQueue::drain(), 0u);
}

TEST_F(MainQueueTests, DrainRunsWorkPostedWhileDraining) {
    std::vector<std::string> ran;
    main.async([&] {
        ran.push_back("a");
        // By the time "a" posts "c", "b" is already queued, so "c" lands behind it, and "d" behind
        // "c". The one drain has to count all 4.
        main.async([&] {
            ran.push_back("c");
            main.async([&] { ran.push_back("d"); });
        });
    });
    main.async([&] { ran.push_back("b"); });
    EXPECT_EQ(MainQueue::drain(), 4u);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(MainQueueTests, RunUntilStopsWhenThePredicateHolds) {
    // Made true by main-queue work that another thread posts.
    bool delivered = false;
    DispatchQueue::global().async([&] { DispatchQueue::main().async([&] { delivered = true; }); });
    EXPECT_TRUE(MainQueue::runUntil([&] { return delivered; }, safetyNet));

    // Made true by another thread alone, with no main-queue work to wake the wait.
    std::atomic<bool> flagged{false};
    std::thread other([&] { flagged = true; });
    // Setting the flag posts nothing, so a runUntil that looked at the predicate only after
    // running work would sit here until the timeout and return false.
    EXPECT_TRUE(MainQueue::runUntil([&] { return flagged.load(); }, safetyNet));
    other.join();

    // Already true: returns before running anything.
    int ran = 0;
    main.async([&] { ++ran; });
    EXPECT_TRUE(MainQueue::runUntil([] { return true; }, safetyNet));
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(MainQueue::drain(), 1u);

    // Stops right after the work that makes it true; later work waits.
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) main.async([&order, i] { order.push_back(i); });
    // The predicate has to be tested after each closure: the size is 2 only between the second and
    // the third, and a batch of four would step over it.
    EXPECT_TRUE(MainQueue::runUntil([&] { return order.size() == 2; }, safetyNet));
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    EXPECT_EQ(MainQueue::drain(), 2u);
}

TEST_F(MainQueueTests, RunUntilGivesUpAfterTheTimeout) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(MainQueue::runUntil([] { return false; }, 0.02));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
    EXPECT_FALSE(MainQueue::runUntil([] { return false; }, -1));

    // Work already queued still runs under a timeout of zero, and may make the predicate hold.
    bool ran = false;
    main.async([&] { ran = true; });
    EXPECT_FALSE(MainQueue::runUntil([] { return false; }, 0));
    EXPECT_TRUE(ran);
    bool done = false;
    main.async([&] { done = true; });
    EXPECT_TRUE(MainQueue::runUntil([&] { return done; }, 0));

    // Work that keeps coming does not outlast the timeout.
    bool keepGoing = true;
    // The function captures itself by reference, so it must stay in scope until its last queued
    // run is over.
    std::function<void()> again = [&] {
        if (keepGoing) main.async(again);
    };
    main.async(again);
    EXPECT_FALSE(MainQueue::runUntil([] { return false; }, 0.02));
    // Each run posts one successor, so one is pending when the timeout ends. With the flag cleared
    // it runs without posting again, hence the count of 1.
    keepGoing = false;
    EXPECT_EQ(MainQueue::drain(), 1u);
}

TEST_F(MainQueueTests, RunReturnsAfterStopLeavingLaterWork) {
    std::vector<std::string> ran;
    DispatchQueue::global().async([&] {
        const auto& queue = DispatchQueue::main();
        queue.async([&] { ran.push_back("a"); });
        queue.async([&] { ran.push_back("b"); });
        queue.async([&] {
            // Posted before the stop, yet it must stay queued: run ends after the closure that
            // called stop and does not empty the queue first.
            DispatchQueue::main().async([&] { ran.push_back("after stop"); });
            MainQueue::stop();
        });
    });
    MainQueue::run();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(MainQueue::drain(), 1u);

    // A stop from another thread while nothing runs ends the next run at once.
    std::thread other([] { MainQueue::stop(); });
    other.join();
    // The stop has to be remembered while no run is active; if it were dropped, this call would
    // block with nothing left to end it.
    MainQueue::run();
    EXPECT_EQ(MainQueue::drain(), 0u);
}

TEST_F(MainQueueTests, OnlyTheInitialThreadIsTheMainThread) {
    EXPECT_TRUE(Dispatch::isMainThread());
    bool onOther = true;
    std::thread other([&] { onOther = Dispatch::isMainThread(); });
    other.join();
    EXPECT_FALSE(onOther);
}

} // namespace
