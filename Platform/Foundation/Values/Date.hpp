#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

// A point in time: seconds since 2001-01-01 00:00:00 UTC.
struct Date {
    static constexpr double timeIntervalBetween1970AndReferenceDate = 978307200.0;

    double timeIntervalSinceReferenceDate = 0;

    static Date now();
    static constexpr Date fromTimeIntervalSinceReferenceDate(double seconds) { return Date{seconds}; }
    static constexpr Date fromTimeIntervalSince1970(double seconds) {
        return Date{seconds - timeIntervalBetween1970AndReferenceDate};
    }
    static constexpr Date distantPast() { return Date{-63114076800.0}; }
    static constexpr Date distantFuture() { return Date{63113904000.0}; }

    constexpr double timeIntervalSince1970() const {
        return timeIntervalSinceReferenceDate + timeIntervalBetween1970AndReferenceDate;
    }
    constexpr double timeIntervalSince(Date other) const {
        return timeIntervalSinceReferenceDate - other.timeIntervalSinceReferenceDate;
    }
    constexpr Date addingTimeInterval(double seconds) const { return Date{timeIntervalSinceReferenceDate + seconds}; }

    // Internet form in UTC without fractions: "2024-05-01T12:30:00Z".
    std::string iso8601String() const;
    // Accepts the internet form with "Z" or a numeric offset, with or without fractional seconds.
    static std::optional<Date> fromISO8601(std::string_view text);

    friend constexpr auto operator<=>(const Date&, const Date&) = default;
};

} // namespace Foundation
