#include "Platform/Dispatch/DispatchTime.hpp"

#include "Platform/Dispatch/Clock.hpp"

#include <cmath>

namespace Dispatch {

namespace {

constexpr uint64_t maxNanoseconds = std::numeric_limits<uint64_t>::max();

// The interval in whole nanoseconds, saturated at maxNanoseconds (magnitude only).
uint64_t toNanoseconds(double seconds) {
    const double nanoseconds = std::round(std::fabs(seconds) * 1e9);
    // 1.8e19 is below 2^64, so the conversion below cannot overflow.
    return nanoseconds >= 1.8e19 ? maxNanoseconds : static_cast<uint64_t>(nanoseconds);
}

} // namespace

DispatchTime DispatchTime::now() { return Clock::now(); }

DispatchTime operator+(DispatchTime time, double seconds) {
    if (time.isDistantFuture() || std::isnan(seconds)) return DispatchTime::distantFuture();
    const uint64_t delta = toNanoseconds(seconds);
    if (seconds >= 0) {
        if (delta >= maxNanoseconds - time.nanoseconds_) return DispatchTime::distantFuture();
        return DispatchTime(time.nanoseconds_ + delta);
    }
    return DispatchTime(delta >= time.nanoseconds_ ? 0 : time.nanoseconds_ - delta);
}

DispatchTime operator-(DispatchTime time, double seconds) { return time + (-seconds); }

} // namespace Dispatch
