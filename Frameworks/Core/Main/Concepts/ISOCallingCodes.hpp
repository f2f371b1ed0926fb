#pragma once

#include "Frameworks/Core/Main/Concepts/ISO3166Country.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Core {

// The country calling codes (ITU-T E.164), keyed by upper-case alpha-2 code.
class ISO3166Country::ISOCallingCodes {
public:
    struct Entry {
        std::string_view countryCode;
        // Decimal digits, no plus sign.
        std::string_view callingCode;
    };

    // Sorted by country code, so lookups search it.
    static std::span<const Entry> store();
    // "+" and the stored digits on an exact, case-sensitive match; absent otherwise.
    static std::optional<std::string> callingCode(std::string_view countryCode);
};

} // namespace Core
