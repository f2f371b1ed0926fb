#pragma once

#include "Platform/Dispatch/DispatchTime.hpp"

namespace Dispatch {

// The source of dispatch time: the monotonic clock, replaced while a test holds a
// Dispatch::Testing::ManualClock. Deadlines of asyncAfter and of timed waits are read on it.
class Clock {
public:
    Clock() = delete;

    static DispatchTime now();
    static bool isManual();
};

} // namespace Dispatch
