#pragma once

#include <cstddef>
#include <functional>

namespace Dispatch {

// Drives the main queue (DispatchQueue::main()) on the process's initial thread; every operation
// but stop() stops the process when called from another thread. Work runs in posting order,
// whichever thread posted it.
class MainQueue {
public:
    MainQueue() = delete;

    // For a host: runs work as it arrives until stop().
    static void run();
    // Makes run() return after the work it is running; a stop() that comes while nothing runs
    // ends the next run() at once. Any thread.
    static void stop();

    // For tests: runs the work that is queued now and the work posted meanwhile, until none is
    // left; returns how many ran.
    static size_t drain();
    // For tests: runs work until the predicate holds, or until `timeoutSeconds` of real time have
    // passed (a manual clock does not stop this safety net). The predicate is checked before
    // and after each work and every few milliseconds; work already queued runs before
    // the timeout is checked. Returns whether the predicate held.
    static bool runUntil(const std::function<bool()>& predicate, double timeoutSeconds);
};

// Whether the calling thread is the process's initial thread.
bool isMainThread();

} // namespace Dispatch
