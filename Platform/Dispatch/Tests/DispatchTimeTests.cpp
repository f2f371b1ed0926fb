/*
 * Checks the arithmetic and ordering of DispatchTime, and now() on the real clock and on a manual
 * one. Sums are compared as whole nanoseconds, so an error of a single one fails.
 */
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using Dispatch::DispatchTime;

// The nanosecond count that distantFuture() holds.
constexpr uint64_t forever = std::numeric_limits<uint64_t>::max();

TEST(DispatchTimeTests, ArithmeticSaturatesAndRoundsToNanoseconds) {
    struct Case {
        uint64_t start;
        double seconds;
        uint64_t expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // The first row adds 1'500'000'000 to 1'000'000'000. Taking 1 s from 500'000'000 would give a
    // negative count, so it stops at 0, and a second added to forever - 1 would wrap around in 64
    // bits, so it stops at forever.
    const Case cases[] = {
        {1'000'000'000, 1.5, 2'500'000'000},
        {1'000'000'000, -0.25, 750'000'000},
        {0, 0.1, 100'000'000},
        {0, 0.3, 300'000'000},
        {5, 0.0, 5},
        {500'000'000, -1.0, 0},          // never below zero
        {10, nan, forever},              // not a number: never
        {10, infinity, forever},
        {10, 1e300, forever},
        {10, -infinity, 0},
        {forever - 1, 1.0, forever},     // saturates at the far future
        {forever, -5.0, forever},        // the far future stays there
    };
    for (const auto& c : cases) {
        const auto result = DispatchTime::fromUptimeNanoseconds(c.start) + c.seconds;
        EXPECT_EQ(result.uptimeNanoseconds(), c.expected) << c.start << " + " << c.seconds;
    }
    EXPECT_EQ((DispatchTime::fromUptimeNanoseconds(2'000'000'000) - 0.5).uptimeNanoseconds(), 1'500'000'000u);
    EXPECT_TRUE(DispatchTime::distantFuture().isDistantFuture());
}

TEST(DispatchTimeTests, OrdersByTimeAndNowIsMonotonic) {
    const auto earlier = DispatchTime::now();
    const auto later = DispatchTime::now();
    // Two readings may fall on the same nanosecond, so equality is allowed.
    EXPECT_LE(earlier, later);
    EXPECT_LT(later, later + 0.001);
    EXPECT_GT(DispatchTime::distantFuture(), later + 1e6);
    EXPECT_EQ(DispatchTime::fromUptimeNanoseconds(7), DispatchTime::fromUptimeNanoseconds(7));
    EXPECT_FALSE(Dispatch::Clock::isManual());
}

TEST(DispatchTimeTests, ManualClockStandsStillUntilAdvanced) {
    const auto before = DispatchTime::now();
    {
        Dispatch::Testing::ManualClock clock;
        EXPECT_TRUE(Dispatch::Clock::isManual());
        const auto start = DispatchTime::now();
        // The manual clock takes over at real time, so it cannot start before an earlier reading.
        EXPECT_GE(start, before);
        EXPECT_EQ(DispatchTime::now(), start);
        clock.advance(2.5);
        // Exact equality can be asked for because only advance() moves the time.
        EXPECT_EQ(DispatchTime::now(), start + 2.5);
        EXPECT_EQ(clock.now(), start + 2.5);
        clock.advance(0);
        EXPECT_EQ(DispatchTime::now(), start + 2.5);
    }
    EXPECT_FALSE(Dispatch::Clock::isManual());
    // Compared with the first real reading, not with the manual time, which had run 2.5 s ahead of
    // its start.
    EXPECT_GE(DispatchTime::now(), before);
}

} // namespace
