#pragma once

// Timing contenders side by side in one loop.

#include <chrono>
#include <cstdint>
#include <ctime>

namespace Bench {

// CPU time of the calling thread: on a busy machine wall time mostly measures the other processes.
struct ThreadCPUClock {
    using duration = std::chrono::nanoseconds;
    static duration now() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }
};

// Runs both, the first one first in even rounds: each contender follows the other as often, so
// neither always finds the caches as the other left them.
template <class First, class Second>
void inAlternatingOrder(std::int64_t round, First&& first, Second&& second) {
    if (round % 2) {
        second();
        first();
    } else {
        first();
        second();
    }
}

} // namespace Bench
