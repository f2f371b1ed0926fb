#pragma once

#include <cstddef>

namespace Dispatch::Testing {

// The threads of serial queues alive in the process, for tests that check a queue's thread ends.
class SerialQueueThreads {
public:
    SerialQueueThreads() = delete;

    static size_t live();
    // Waits (real time) until at most `count` are alive; returns whether that happened in time.
    static bool waitUntilAtMost(size_t count, double timeoutSeconds);
};

} // namespace Dispatch::Testing
