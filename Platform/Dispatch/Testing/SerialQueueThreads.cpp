#include "Platform/Dispatch/Testing/SerialQueueThreads.hpp"

#include "Platform/Dispatch/Detail/SerialQueueCore.hpp"

namespace Dispatch::Testing {

size_t SerialQueueThreads::live() { return Detail::SerialQueueCore::liveThreads(); }

bool SerialQueueThreads::waitUntilAtMost(size_t count, double timeoutSeconds) {
    return Detail::SerialQueueCore::waitForLiveThreadsAtMost(count, timeoutSeconds);
}

} // namespace Dispatch::Testing
