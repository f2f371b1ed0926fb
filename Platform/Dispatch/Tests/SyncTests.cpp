/*
 * Checks what sync promises its caller: it returns the work's value or exception, runs the work in
 * the right place for each kind of queue, and keeps isCurrent truthful along the way. The caller
 * is blocked until the work is done, so closures can write to its locals by reference and the test
 * can read them right afterwards. Work aimed at the main queue from elsewhere also needs the main
 * thread to drive that queue, through runUntil or drain.
 */
#include "Platform/Dispatch/DispatchPrecondition.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchSemaphore.hpp"
#include "Platform/Dispatch/MainQueue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Dispatch::DispatchQueue;
using Dispatch::DispatchSemaphore;
using Dispatch::DispatchTime;
using Dispatch::DispatchTimeoutResult;
using Dispatch::MainQueue;

constexpr double safetyNet = 20;

class SyncTests : public ::testing::Test {
protected:
    // Each test consumes its own main-queue work; anything left is a fault.
    void TearDown() override { EXPECT_EQ(MainQueue::drain(), 0u); }
};

TEST_F(SyncTests, FromTheMainThreadReturnsTheValueAndRunsOnTheTarget) {
    const DispatchQueue target("sync.target");
    std::thread::id ranOn;
    const int value = target.sync([&] {
        ranOn = std::this_thread::get_id();
        // Folds the check into the result: 42 comes back only if the target was current while the
        // work ran.
        return target.isCurrent() ? 42 : -1;
    });
    EXPECT_EQ(value, 42);
    EXPECT_NE(ranOn, std::this_thread::get_id());

    // Move-only values and references come back as they are.
    auto owned = target.sync([] { return std::make_unique<std::string>("moved"); });
    EXPECT_EQ(*owned, "moved");
    int slot = 0;
    // The explicit int& return type is needed: a plain lambda would return an int by value, and
    // there would be no address to compare.
    int& same = target.sync([&]() -> int& { return slot; });
    EXPECT_EQ(&same, &slot);
}

TEST_F(SyncTests, FromAnotherQueueWaitsForTheTargetAndKeepsTheCallerCurrent) {
    const DispatchQueue caller("sync.caller");
    const DispatchQueue target("sync.target");
    struct Seen {
        int value = 0;
        bool targetCurrent = false;
        bool callerCurrent = false;
        bool mainCurrent = true;
    };
    const Seen seen = caller.sync([&] {
        Seen inner;
        inner.value = target.sync([&] {
            inner.targetCurrent = target.isCurrent();
            // This runs as the target's work while the caller's work waits for it, and both must
            // count as current. A check that knew just the innermost queue would give false here.
            inner.callerCurrent = caller.isCurrent();
            return 7;
        });
        return inner;
    });
    EXPECT_EQ(seen.value, 7);
    EXPECT_TRUE(seen.targetCurrent);
    EXPECT_TRUE(seen.callerCurrent) << "the caller is blocked inside its own work";
    EXPECT_TRUE(DispatchQueue::main().isCurrent());
}

TEST_F(SyncTests, OntoTheMainQueueFromAnotherThreadRunsWhenTheMainThreadDrives) {
    std::atomic<bool> finished{false};
    std::string answer;
    DispatchQueue::global().async([&] {
        answer = DispatchQueue::main().sync([] { return std::string(Dispatch::isMainThread() ? "main" : "other"); });
        // Set after the answer is stored, so once the main thread sees the flag it can read the
        // string without a lock.
        finished = true;
    });
    // The worker stays blocked in sync until this call runs its closure. Joining or waiting on a
    // semaphore here instead would leave each side waiting for the other.
    EXPECT_TRUE(MainQueue::runUntil([&] { return finished.load(); }, safetyNet));
    EXPECT_EQ(answer, "main");
}

TEST_F(SyncTests, OntoTheGlobalQueueRunsOnTheCaller) {
    std::thread::id ranOn;
    const bool current = DispatchQueue::global().sync([&] {
        ranOn = std::this_thread::get_id();
        return DispatchQueue::global().isCurrent();
    });
    EXPECT_TRUE(current);
    // The global queue does not hand sync work to another thread: the closure runs in place, and
    // the queue counts as current just for that time.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_FALSE(DispatchQueue::global().isCurrent());
}

TEST_F(SyncTests, PassesTheWorksExceptionBack) {
    const DispatchQueue target("sync.throws");
    // Covers work that returns nothing, work that returns a value, and the global queue, where the
    // closure runs on the caller.
    EXPECT_THROW(target.sync([] { throw std::runtime_error("no"); }), std::runtime_error);
    EXPECT_THROW(target.sync([]() -> int { throw std::logic_error("no"); }), std::logic_error);
    EXPECT_THROW(DispatchQueue::global().sync([] { throw std::runtime_error("no"); }), std::runtime_error);
    EXPECT_EQ(target.sync([] { return 1; }), 1) << "the queue goes on";
}

TEST_F(SyncTests, IsCurrentFollowsWhereTheWorkRuns) {
    const DispatchQueue serial("current.serial");
    const DispatchQueue other("current.other");
    // The order here fixes the positions in each expected vector: for work on serial, {false,
    // false, true, false} means that the third queue alone is current.
    const std::vector<const DispatchQueue*> queues{&DispatchQueue::main(), &DispatchQueue::global(), &serial, &other};
    const auto probe = [&] {
        std::vector<bool> current;
        for (const auto* queue : queues) current.push_back(queue->isCurrent());
        return current;
    };
    struct Case {
        const char* where;
        std::function<std::vector<bool>()> run;
        std::vector<bool> expected; // main, global, serial, other
    };
    const auto onQueue = [&](const DispatchQueue& queue) {
        return [&queue, &probe] {
            std::vector<bool> result;
            DispatchSemaphore done(0);
            // The semaphore handle is captured by value and the result by reference; the result is
            // read after the signal or the drain.
            queue.async([&, done] {
                result = probe();
                done.signal();
            });
            // The main queue's work runs on this very thread, so waiting for the semaphore would
            // block the thread that has to run it; draining runs it here. The test compares
            // addresses, so it takes the object main() returns and not a copy of the handle.
            if (&queue == &DispatchQueue::main()) {
                MainQueue::drain();
            } else {
                done.wait(DispatchTime::now() + safetyNet);
            }
            return result;
        };
    };
    const Case cases[] = {
        {"main thread outside work", probe, {true, false, false, false}},
        {"main-queue work", onQueue(DispatchQueue::main()), {true, false, false, false}},
        {"global work", onQueue(DispatchQueue::global()), {false, true, false, false}},
        {"serial work", onQueue(serial), {false, false, true, false}},
        {"a plain thread", [&] {
             std::vector<bool> result;
             std::thread thread([&] { result = probe(); });
             thread.join();
             return result;
         },
         {false, false, false, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.run(), c.expected) << c.where;
}

TEST_F(SyncTests, DispatchPreconditionPassesOnItsQueue) {
    const DispatchQueue serial("precondition.serial");
    // There is nothing to assert: the test passes when each of the three calls returns normally.
    Dispatch::dispatchPrecondition(DispatchQueue::main());
    serial.sync([&] { Dispatch::dispatchPrecondition(serial); });
    DispatchQueue::global().sync([] { Dispatch::dispatchPrecondition(DispatchQueue::global()); });
}

} // namespace
