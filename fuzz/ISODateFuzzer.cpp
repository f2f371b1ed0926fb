// Reading the internet date form from any bytes, and writing any double as a date.
#include "Platform/Foundation/Values/Date.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {
// Traps on a false condition, which the fuzzer records as a crash. The entry point reads the same
// bytes in two independent ways: as text to parse, and, when there are enough of them, as the raw
// bits of a double to write.
void check(bool condition) {
    if (!condition) __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    if (auto date = Foundation::Date::fromISO8601(text)) {
        check(std::isfinite(date->timeIntervalSinceReferenceDate));
        auto again = Foundation::Date::fromISO8601(date->iso8601String());
        check(again.has_value());
        // Writing drops the fraction only.
        check(again->timeIntervalSinceReferenceDate <= date->timeIntervalSinceReferenceDate);
        // Together with the line above this demands rounding down: 10.7 may come back as 10, and
        // -0.5 as -1 but not as 0.
        check(date->timeIntervalSinceReferenceDate - again->timeIntervalSinceReferenceDate < 1);
    }
    if (size >= sizeof(double)) {
        double seconds = 0;
        std::memcpy(&seconds, bytes, sizeof seconds);
        const std::string written = Foundation::Date{seconds}.iso8601String();
        // The length of "2001-01-01T00:00:00Z". The bits may also be NaN, an infinity or a far-off
        // date, and the form must still hold.
        check(written.size() == 20);
        check(Foundation::Date::fromISO8601(written).has_value());
    }
    return 0;
}
