/*
 * Forwards both calls to static functions of SerialQueueCore, so tests can ask about live threads
 * without including the detail header.
 */
#include "Platform/Dispatch/Testing/SerialQueueThreads.hpp"

#include "Platform/Dispatch/Detail/SerialQueueCore.hpp"

namespace Dispatch::Testing {

size_t SerialQueueThreads::live() { return detail::SerialQueueCore::liveThreads(); }

bool SerialQueueThreads::waitUntilAtMost(size_t count, double timeoutSeconds) {
    return detail::SerialQueueCore::waitForLiveThreadsAtMost(count, timeoutSeconds);
}

} // namespace Dispatch::Testing
