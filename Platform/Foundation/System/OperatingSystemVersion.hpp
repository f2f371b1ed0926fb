/*
 * Holds a version number ordered by major, then minor, then patch, as numbers, so 9.10.0 is above
 * 9.9.5.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Foundation {

struct OperatingSystemVersion {
    std::int64_t majorVersion = 0;
    std::int64_t minorVersion = 0;
    std::int64_t patchVersion = 0;

    // "17.0.0".
    std::string description() const;

    friend constexpr auto operator<=>(const OperatingSystemVersion&, const OperatingSystemVersion&) = default;
};

} // namespace Foundation
