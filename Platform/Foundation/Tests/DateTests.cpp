/*
 * Pins the text form of Date, which counts seconds from 2001-01-01T00:00:00Z, in both directions.
 * Writing gives UTC, rounds down to a whole second and clamps to the years 0000 to 9999; reading
 * also takes offsets and fractions, and answers nullopt to malformed or impossible dates. Round
 * trips then tie the two together, and the last test ties the reference date to 1970 and to the
 * system clock.
 */
#include "Platform/Foundation/Values/Date.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using Foundation::Date;

TEST(DateTests, InternetFormIsUTCWithoutFractions) {
    struct Case {
        double sinceReference;
        const char* text;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // Rounding goes toward the past, not toward zero: -0.5 falls in the last second of 2000, where
    // truncation would give 2001. 730900800 is 8459.5 days, which lands on noon of a leap day. NaN
    // cannot be ordered against the limits, so it has its own expected result, the reference date.
    const Case cases[] = {
        {0, "2001-01-01T00:00:00Z"},
        {-978307200, "1970-01-01T00:00:00Z"},
        {0.999, "2001-01-01T00:00:00Z"},
        {-0.5, "2000-12-31T23:59:59Z"},
        {730900800, "2024-02-29T12:00:00Z"},
        // Proleptic Gregorian throughout, as ISO 8601 counts (no Julian days before 1582).
        {Date::distantPast().timeIntervalSinceReferenceDate, "0000-12-30T00:00:00Z"},
        {Date::distantFuture().timeIntervalSinceReferenceDate, "4001-01-01T00:00:00Z"},
        // Beyond what four year digits can write: clamped.
        {1e15, "9999-12-31T23:59:59Z"},
        {-1e15, "0000-01-01T00:00:00Z"},
        {infinity, "9999-12-31T23:59:59Z"},
        {-infinity, "0000-01-01T00:00:00Z"},
        {std::nan(""), "2001-01-01T00:00:00Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Date{c.sinceReference}.iso8601String(), c.text);
    }
}

TEST(DateTests, ReadsTheInternetFormWithOffsetsAndFractions) {
    struct Case {
        const char* text;
        double sinceReference;
    };
    // An offset is taken away to reach UTC: midnight at -01:30 is 01:30 UTC, hence 5400 seconds.
    const Case cases[] = {
        {"2001-01-01T00:00:00Z", 0},
        {"1970-01-01T00:00:00Z", -978307200},
        {"2024-02-29T12:00:00Z", 730900800},
        {"2001-01-01T01:00:00+01:00", 0},
        {"2001-01-01T00:00:00-01:30", 5400},
        {"2001-01-01T00:00:00-0130", 5400},
        {"2001-01-01T05:00:00+05", 0},
        {"2001-01-01T00:00:00.5Z", 0.5},
        {"2001-01-01T00:00:00.250+00:00", 0.25},
        {"2001-01-01T00:00:00.123456789123Z", 0.123456789},
        {"0000-03-01T00:00:00Z", -63140342400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto date = Date::fromISO8601(c.text);
        ASSERT_TRUE(date);
        // The tolerance allows for fractions that a double cannot hold exactly. It also means the
        // twelve-digit fraction is checked to about six decimals.
        EXPECT_NEAR(date->timeIntervalSinceReferenceDate, c.sinceReference, 1e-6);
    }
}

TEST(DateTests, RefusesMalformedOrImpossibleDates) {
    // Calendar rules count as well as shape: 1900 divides by 100 but not by 400, so it has no 29
    // February. Hour 24 and second 60 are refused too.
    const char* cases[] = {
        "",
        "2001-01-01",
        "2001-01-01T00:00:00",
        "2001-01-01T00:00Z",
        "2001-13-01T00:00:00Z",
        "2001-00-01T00:00:00Z",
        "2001-02-29T00:00:00Z",
        "1900-02-29T00:00:00Z",
        "2001-04-31T00:00:00Z",
        "2001-01-00T00:00:00Z",
        "2001-01-01T24:00:00Z",
        "2001-01-01T00:60:00Z",
        "2001-01-01T00:00:60Z",
        "2001-01-01 00:00:00Z",
        "2001-01-01t00:00:00z",
        "2001-01-01T00:00:00.Z",
        "2001-01-01T00:00:00Zjunk",
        "2001-01-01T00:00:00+1:00",
        "2001-01-01T00:00:00+24:00",
        "2001-01-01T00:00:00+01:60",
        "2001-01-01T00:00:00+01:0",
        "+2001-01-01T00:00:00Z",
        "20a1-01-01T00:00:00Z",
        "2001-1-01T00:00:00Z",
        " 2001-01-01T00:00:00Z",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Date::fromISO8601(text), std::nullopt);
    }
}

TEST(DateTests, WholeSecondsRoundTripAndFractionsRoundDown) {
    // The last two are the first second of year 1 and the last second of 9999, the latest that can
    // be written without clamping.
    const double instants[] = {0, 1, -1, 86399, 730900800, -978307200, -63113904000, 252423993599};
    for (double seconds : instants) {
        SCOPED_TRACE(seconds);
        Date date{seconds};
        EXPECT_EQ(Date::fromISO8601(date.iso8601String()), date);
        // For -1 this gives -0.25, which must come back as -1; rounding to the nearest second
        // would give 0.
        Date withFraction{seconds + 0.75};
        EXPECT_EQ(Date::fromISO8601(withFraction.iso8601String()), date);
    }
}

TEST(DateTests, ReferenceDateAndNow) {
    EXPECT_EQ(Date::fromTimeIntervalSince1970(978307200).timeIntervalSinceReferenceDate, 0);
    EXPECT_EQ(Date{12.5}.timeIntervalSince1970(), 978307212.5);
    // Reading the system clock on both sides brackets Date::now(). The small slack absorbs
    // rounding in the conversion between epochs, and the test relies on the clock not being set
    // back meanwhile.
    const double before = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const double now = Date::now().timeIntervalSince1970();
    const double after = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_LE(before, now + 1e-6);
    EXPECT_LE(now, after + 1e-6);
}

} // namespace
