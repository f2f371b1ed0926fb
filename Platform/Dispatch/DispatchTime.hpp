#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace Dispatch {

// A point on the dispatch clock, in nanoseconds: monotonic time, or the time of an installed
// manual clock (Dispatch::Testing::ManualClock). Arithmetic saturates: nothing passes
// distantFuture(), nothing goes below zero, and adding an infinite or not-a-number interval gives
// distantFuture().
class DispatchTime {
public:
    constexpr DispatchTime() = default;

    static DispatchTime now();
    static constexpr DispatchTime distantFuture() { return DispatchTime(std::numeric_limits<uint64_t>::max()); }
    static constexpr DispatchTime fromUptimeNanoseconds(uint64_t nanoseconds) { return DispatchTime(nanoseconds); }

    constexpr uint64_t uptimeNanoseconds() const { return nanoseconds_; }
    constexpr bool isDistantFuture() const { return nanoseconds_ == std::numeric_limits<uint64_t>::max(); }

    friend DispatchTime operator+(DispatchTime time, double seconds);
    friend DispatchTime operator-(DispatchTime time, double seconds);
    DispatchTime& operator+=(double seconds) { return *this = *this + seconds; }

    friend constexpr bool operator==(DispatchTime, DispatchTime) = default;
    friend constexpr std::strong_ordering operator<=>(DispatchTime, DispatchTime) = default;

private:
    constexpr explicit DispatchTime(uint64_t nanoseconds) : nanoseconds_(nanoseconds) {}

    uint64_t nanoseconds_ = 0;
};

} // namespace Dispatch
