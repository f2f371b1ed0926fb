#pragma once

#include <cstdint>
#include <string_view>

namespace CoreText {

// The error domain of font registration; the codes are the values of CTFontManagerError.
inline constexpr std::string_view CTFontManagerErrorDomain = "CTFontManagerErrorDomain";

enum class CTFontManagerError : std::int64_t {
    fileNotFound = 101,
    insufficientPermissions = 102,
    unrecognizedFormat = 103,
    invalidFontData = 104,
    alreadyRegistered = 105,
    notRegistered = 201,
};

} // namespace CoreText
