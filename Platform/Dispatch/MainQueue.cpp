#include "Platform/Dispatch/MainQueue.hpp"

#include "Platform/Dispatch/Detail/MainQueueCore.hpp"

#include <sys/syscall.h>
#include <unistd.h>

namespace Dispatch {

void MainQueue::run() { detail::MainQueueCore::shared().run(); }

void MainQueue::stop() { detail::MainQueueCore::shared().stop(); }

size_t MainQueue::drain() { return detail::MainQueueCore::shared().drain(); }

bool MainQueue::runUntil(const std::function<bool()>& predicate, double timeoutSeconds) {
    return detail::MainQueueCore::shared().runUntil(predicate, timeoutSeconds);
}

bool isMainThread() {
    // The initial thread's id is the process id. Cached per thread: asked on every main-queue check.
    static thread_local signed char cached = -1;
    if (cached < 0) cached = static_cast<pid_t>(::syscall(SYS_gettid)) == ::getpid() ? 1 : 0;
    return cached == 1;
}

} // namespace Dispatch
