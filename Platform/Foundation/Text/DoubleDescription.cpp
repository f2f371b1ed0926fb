/*
 * Turns a double into its shortest round-trip text, settling the non-finite values first and then
 * choosing fixed or scientific notation by magnitude.
 */
#include "Platform/Foundation/Text/DoubleDescription.hpp"

#include <charconv>
#include <cmath>
#include <string_view>

namespace Foundation {

std::string doubleDescription(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const double magnitude = std::fabs(value);
    const bool exponent = magnitude != 0 && (magnitude >= 9007199254740992.0 || magnitude < 1e-4);
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      exponent ? std::chars_format::scientific : std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    // Fixed output of a whole number has no point: 20 prints as "20" and becomes "20.0".
    if (!exponent && text.find('.') == std::string::npos) text += ".0";
    return text;
}

} // namespace Foundation
