/*
 * Checks that misuse of the dispatch classes stops the process with a message that tells what went
 * wrong. A table pairs each misuse with its expected text, and a loop passes the rows to gtest's
 * EXPECT_DEATH, which runs the statement in a child process and matches what it writes to stderr.
 * The test process itself therefore lives on to try the next row.
 */
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchPrecondition.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchSemaphore.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using Dispatch::DispatchGroup;
using Dispatch::DispatchQueue;

// Each stop writes "<file>:<line>: Fatal error: <message>" and aborts; a precondition names the
// caller's line.
TEST(FatalStopTests, MisuseStopsWithAClearMessage) {
    struct Case {
        const char* title;
        std::function<void()> misuse;
        std::string message; // a regular expression, up to the end of the line
    };
    // Dots and parentheses meant literally are escaped, with the backslash doubled for the string
    // literal: leave\\(\\) matches the text leave().
    const Case cases[] = {
        {"sync onto the serial queue it runs on",
         [] {
             const DispatchQueue queue("worker");
             // The inner sync would wait for the outer work to end, and the outer work cannot end
             // before the inner sync returns.
             queue.sync([&] { queue.sync([] {}); });
         },
         "Fatal error: sync onto queue 'worker' from work running on it would deadlock"},
        {"sync onto the main queue from the main thread",
         [] { DispatchQueue::main().sync([] {}); },
         "Fatal error: sync onto queue 'main' from work running on it would deadlock"},
        {"sync back onto a queue that waits in a sync",
         [] {
             const DispatchQueue first("first");
             const DispatchQueue second("second");
             // The innermost work runs on second, but first is still blocked in its own sync
             // further out, so looking only at the queue now running would miss the deadlock.
             first.sync([&] { second.sync([&] { first.sync([] {}); }); });
         },
         "Fatal error: sync onto queue 'first' from work running on it would deadlock"},
        {"sync back onto the main thread that waits in a sync",
         [] {
             const DispatchQueue queue("helper");
             // The work needs the main thread, which is itself blocked in queue.sync() until this
             // work ends.
             queue.sync([] { DispatchQueue::main().sync([] {}); });
         },
         "Fatal error: sync onto queue 'main' from work running on it would deadlock"},
        {"dispatchPrecondition for the main queue on a serial queue",
         [] {
             const DispatchQueue queue("background");
             queue.async([] { Dispatch::dispatchPrecondition(DispatchQueue::main()); });
             // async() returns at once; this sync keeps the child process from finishing before
             // the queued precondition has run.
             queue.sync([] {});
         },
         "FatalStopTests\\.cpp:[0-9]+: Fatal error: dispatchPrecondition failed: not on queue 'main'"},
        {"dispatchPrecondition for a serial queue on the main thread",
         [] { Dispatch::dispatchPrecondition(DispatchQueue("com.example.store")); },
         "FatalStopTests\\.cpp:[0-9]+: Fatal error: dispatchPrecondition failed: not on queue 'com\\.example\\.store'"},
        {"leave without enter",
         [] {
             const DispatchGroup group;
             group.enter();
             group.leave();
             // The leave above balanced the only enter, so this one has nothing to match.
             group.leave();
         },
         "Fatal error: DispatchGroup::leave\\(\\) without a matching enter\\(\\)"},
        {"an exception escaping async work",
         [] {
             DispatchQueue::main().async([] { throw std::runtime_error("boom"); });
             // async() only queued the throwing work; the exception comes up when the drain runs
             // it.
             Dispatch::MainQueue::drain();
         },
         "Fatal error: uncaught exception in work on queue 'main': boom"},
        {"draining the main queue from another thread",
         [] { std::thread([] { Dispatch::MainQueue::drain(); }).join(); },
         "Fatal error: MainQueue::drain\\(\\) must be called on the main thread"},
        {"a negative semaphore value",
         [] { Dispatch::DispatchSemaphore semaphore(-1); },
         "Fatal error: DispatchSemaphore needs a starting value of 0 or more"},
        {"a second manual clock",
         [] {
             Dispatch::Testing::ManualClock first;
             // The first clock is still alive at this point, and only one may be installed at a
             // time.
             Dispatch::Testing::ManualClock second;
         },
         "Fatal error: a ManualClock is installed already"},
    };
    for (const auto& c : cases) {
        // The added newline ties the match to the end of the message, so "boom" followed by
        // further text on the line would fail.
        EXPECT_DEATH(c.misuse(), c.message + "\n") << c.title;
    }
}

} // namespace
