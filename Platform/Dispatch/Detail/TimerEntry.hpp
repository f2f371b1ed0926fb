#pragma once

#include "Platform/Dispatch/Detail/Job.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"

#include <cstdint>

namespace Dispatch::detail {

// Work of asyncAfter waiting for its deadline. The queue handle keeps the queue alive meanwhile.
struct TimerEntry {
    uint64_t deadline;
    uint64_t sequence; // posting order among equal deadlines
    DispatchQueue queue;
    Job job;

    // Orders a std heap so that its front is the earliest deadline, first posted.
    struct Later {
        bool operator()(const TimerEntry& left, const TimerEntry& right) const {
            if (left.deadline != right.deadline) return left.deadline > right.deadline;
            return left.sequence > right.sequence;
        }
    };
};

} // namespace Dispatch::detail
