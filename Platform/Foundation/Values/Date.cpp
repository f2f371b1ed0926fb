/*
 * Reads the clock, and converts instants to and from ISO 8601 text. Both text directions go
 * through a count of days since 1970 plus a second of the day, using integer calendar arithmetic
 * instead of the C library's time zone functions. Writing floors and clamps the instant, then
 * splits it into fields. Parsing walks one position through the text with small readers, checks
 * the field ranges, and only then combines date, time, offset and fraction into seconds from the
 * 2001 reference date.
 */
#include "Platform/Foundation/Values/Date.hpp"

#include <chrono>
#include <cmath>
#include <cstdint>

namespace Foundation {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (Howard Hinnant's algorithms).
constexpr std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end.
    year -= month <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // gives era -1 and yearOfEra 399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m. For
    // 2001-01-01, m is 10, which gives day 306 of year 2000, and the result is 5 * 146097 + 306 -
    // 719468 = 11323.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

// Inverse of daysFromCivil: 11323 gives era 5 and dayOfEra 306, then mp 10, and so 2001-01-01.
constexpr Civil civilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 gives 0 to 399 even on the
    // last day of the era.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2), month, day};
}

constexpr bool isLeapYear(std::int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// `month` must be 1 to 12, as it indexes the table directly.
constexpr unsigned daysInMonth(std::int64_t year, unsigned month) {
    constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// The four-digit form covers 0000-01-01T00:00:00Z to 9999-12-31T23:59:59Z (Unix seconds).
constexpr std::int64_t firstWritableSecond = daysFromCivil(0, 1, 1) * 86400;
constexpr std::int64_t lastWritableSecond = daysFromCivil(9999, 12, 31) * 86400 + 86399;
// Checks the calendar arithmetic at compile time against the reference date's known Unix time.
static_assert(daysFromCivil(2001, 1, 1) * 86400 == 978307200);

// Fills from the right, padding with zeros, and moves `out` past the field. The value must not be
// negative, and digits beyond `width` are dropped, so callers pass values that fit.
void writeDigits(char*& out, std::int64_t value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out += width;
}

// Reads exactly `width` ASCII digits.
bool readDigits(std::string_view text, std::size_t& position, int width, int& value) {
    if (position + static_cast<std::size_t>(width) > text.size()) return false;
    value = 0;
    for (int i = 0; i < width; ++i) {
        char c = text[position + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // The position moves only on success; `value` may hold a partial number after a failure.
    position += static_cast<std::size_t>(width);
    return true;
}

bool expect(std::string_view text, std::size_t& position, char c) {
    if (position >= text.size() || text[position] != c) return false;
    ++position;
    return true;
}

} // namespace

Date Date::now() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<duration<double>>(system_clock::now().time_since_epoch());
    return fromTimeIntervalSince1970(sinceEpoch.count());
}

std::string Date::iso8601String() const {
    // Whole seconds, rounded down, so a fraction never moves the instant forward. Instants the
    // form cannot write are clamped to its range; not-a-number reads as the reference date.
    double unixSeconds = std::floor(timeIntervalSince1970());
    std::int64_t seconds = 0;
    // Every comparison with not-a-number is false, so without this branch it would reach the
    // integer cast below, which is undefined for it. Infinities are caught by the two clamps.
    if (std::isnan(unixSeconds)) {
        seconds = static_cast<std::int64_t>(timeIntervalBetween1970AndReferenceDate);
    } else if (unixSeconds <= static_cast<double>(firstWritableSecond)) {
        seconds = firstWritableSecond;
    } else if (unixSeconds >= static_cast<double>(lastWritableSecond)) {
        seconds = lastWritableSecond;
    } else {
        seconds = static_cast<std::int64_t>(unixSeconds);
    }
    // Rounds days down before 1970 as well: -1 second gives day -1 and secondOfDay 86399, which is
    // 1969-12-31T23:59:59Z.
    std::int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    std::int64_t secondOfDay = seconds - days * 86400;
    Civil civil = civilFromDays(days);

    std::string text(20, '\0');
    char* out = text.data();
    writeDigits(out, civil.year, 4);
    *out++ = '-';
    writeDigits(out, civil.month, 2);
    *out++ = '-';
    writeDigits(out, civil.day, 2);
    *out++ = 'T';
    writeDigits(out, secondOfDay / 3600, 2);
    *out++ = ':';
    writeDigits(out, secondOfDay / 60 % 60, 2);
    *out++ = ':';
    writeDigits(out, secondOfDay % 60, 2);
    *out++ = 'Z';
    return text;
}

std::optional<Date> Date::fromISO8601(std::string_view text) {
    std::size_t p = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!readDigits(text, p, 4, year) || !expect(text, p, '-') || !readDigits(text, p, 2, month) ||
        !expect(text, p, '-') || !readDigits(text, p, 2, day) || !expect(text, p, 'T') ||
        !readDigits(text, p, 2, hour) || !expect(text, p, ':') || !readDigits(text, p, 2, minute) ||
        !expect(text, p, ':') || !readDigits(text, p, 2, second)) {
        return std::nullopt;
    }
    // The month test must come before daysInMonth, which relies on its range. 1900-02-29 is
    // refused and 2000-02-29 accepted; a leap second written as 60 is refused.
    if (month < 1 || month > 12 || day < 1 || static_cast<unsigned>(day) > daysInMonth(year, static_cast<unsigned>(month)) ||
        hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }

    double fraction = 0;
    if (p < text.size() && text[p] == '.') {
        ++p;
        std::size_t digits = 0;
        std::int64_t nanoseconds = 0;
        while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
            // Digits past a nanosecond change nothing a double can hold at these magnitudes.
            if (digits < 9) nanoseconds = nanoseconds * 10 + (text[p] - '0');
            ++digits;
            ++p;
        }
        if (digits == 0) return std::nullopt;
        // Scales short fractions up to nanoseconds: ".5" becomes 5, then 500000000, then 0.5. With
        // nine or more digits the loop does nothing.
        for (std::size_t k = digits; k < 9; ++k) nanoseconds *= 10;
        fraction = static_cast<double>(nanoseconds) / 1e9;
    }

    std::int64_t offsetSeconds = 0;
    if (p >= text.size()) return std::nullopt;
    if (text[p] == 'Z') {
        ++p;
    } else if (text[p] == '+' || text[p] == '-') {
        const int sign = text[p] == '+' ? 1 : -1;
        ++p;
        int offsetHours = 0, offsetMinutes = 0;
        if (!readDigits(text, p, 2, offsetHours)) return std::nullopt;
        // Minutes are optional, as is their colon: "+05", "+0530" and "+05:30" are all read, while
        // "+05:" fails for lack of digits.
        if (p < text.size()) {
            if (text[p] == ':') ++p;
            if (!readDigits(text, p, 2, offsetMinutes)) return std::nullopt;
        }
        if (offsetHours > 23 || offsetMinutes > 59) return std::nullopt;
        offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
    } else {
        return std::nullopt;
    }
    if (p != text.size()) return std::nullopt;

    // Local time is ahead of UTC by a positive offset, so the offset is subtracted: 14:30:00+02:00
    // becomes 12:30:00Z.
    const std::int64_t unixSeconds = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
                                     hour * 3600 + minute * 60 + second - offsetSeconds;
    const auto sinceReference = static_cast<double>(unixSeconds - static_cast<std::int64_t>(timeIntervalBetween1970AndReferenceDate));
    return Date{sinceReference + fraction};
}

} // namespace Foundation
