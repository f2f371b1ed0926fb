/*
 * Expands a format in one left-to-right pass: literal runs are copied through, and each "%" found
 * goes to a parser that yields a small directive record or nothing. The main loop then picks the
 * argument, by explicit position or by a running count, and writes it if its kind suits the
 * conversion. Integers go through two helpers that settle sign and digits with the locale's
 * symbols. Failure is not reported to the caller.
 */
#include "Platform/Foundation/Text/Format.hpp"

#include <charconv>
#include <cstdint>
#include <optional>

namespace Foundation {

namespace {

// Positions beyond this are no position (and keep the arithmetic far from overflow).
constexpr std::size_t maximumPositionDigits = 6;

struct Directive {
    std::size_t length = 0;                  // of the whole directive, "%" included
    std::optional<std::size_t> position;     // zero-based, for "%n$"
    char conversion = 0;                     // '%', '@', 'd', 'i' or 'u'
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the directive starting at format[start] == '%'; absent when none starts there.
std::optional<Directive> readDirective(std::string_view format, std::size_t start) {
    Directive directive;
    std::size_t i = start + 1;
    if (i < format.size() && format[i] == '%') {
        directive.length = 2;
        directive.conversion = '%';
        return directive;
    }

    // "n$": digits immediately followed by "$"; digits without it would be a width.
    std::size_t digitsEnd = i;
    while (digitsEnd < format.size() && isDigit(format[digitsEnd])) ++digitsEnd;
    // "%2$d" gives position 1, while "%5d" is refused here, so the caller writes "%" and then
    // copies "5d" as literal text.
    if (digitsEnd > i) {
        if (digitsEnd >= format.size() || format[digitsEnd] != '$') return std::nullopt;
        // Checked before the loop below, so n stays at most 999999 and cannot overflow.
        if (digitsEnd - i > maximumPositionDigits) return std::nullopt;
        std::size_t n = 0;
        for (std::size_t k = i; k < digitsEnd; ++k) n = n * 10 + std::size_t(format[k] - '0');
        if (n == 0) return std::nullopt;
        directive.position = n - 1;
        i = digitsEnd + 1;
    }

    // At most two "l" are taken; a third then stands where the conversion should be, and the
    // directive is refused.
    std::size_t longs = 0;
    while (i < format.size() && format[i] == 'l' && longs < 2) {
        ++longs;
        ++i;
    }
    if (i >= format.size()) return std::nullopt;
    const char conversion = format[i];
    const bool integer = conversion == 'd' || conversion == 'i' || conversion == 'u';
    if (!integer && !(conversion == '@' && longs == 0)) return std::nullopt;
    directive.conversion = conversion;
    // For "%2$ld" starting at 0, i ends on the "d" at 4 and the length is 5.
    directive.length = i + 1 - start;
    return directive;
}

void appendDigits(std::string& out, std::uint64_t magnitude, const Locale& locale) {
    // The largest 64-bit value has 20 digits, so the conversion always fits.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    if (locale.usesASCIIDigits()) {
        out.append(buffer, end);
        return;
    }
    for (const char* c = buffer; c != end; ++c) out += locale.digit(*c - '0');
}

void appendInteger(std::string& out, std::int64_t value, char conversion, const Locale& locale) {
    if (conversion == 'u') {
        // -1 comes out as 18446744073709551615, with no minus sign.
        appendDigits(out, static_cast<std::uint64_t>(value), locale);
        return;
    }
    if (value < 0) {
        out += locale.minusSign();
        // The magnitude in unsigned arithmetic: -INT64_MIN does not fit an int64.
        appendDigits(out, std::uint64_t(0) - static_cast<std::uint64_t>(value), locale);
        return;
    }
    appendDigits(out, static_cast<std::uint64_t>(value), locale);
}

} // namespace

std::string format(std::string_view format, const Locale& locale, std::span<const FormatArgument> arguments) {
    std::string out;
    std::size_t reserve = format.size();
    for (const auto& argument : arguments)
        if (auto text = argument.text()) reserve += text->size();
    out.reserve(reserve);

    std::size_t nextArgument = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        const std::size_t percent = format.find('%', i);
        if (percent == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        out.append(format.substr(i, percent - i));

        const auto directive = readDirective(format, percent);
        if (!directive) {
            // Only the "%" is consumed, so scanning resumes right after it: in "%5%d" the "%5"
            // stays literal and "%d" is still filled.
            out += '%';
            i = percent + 1;
            continue;
        }
        i = percent + directive->length;
        if (directive->conversion == '%') {
            out += '%';
            continue;
        }

        // The count moves even when the argument proves missing or of the wrong kind, so later
        // directives keep their places. In "%@ %2$@ %@" the indexes are 0, 1 and 1.
        const std::size_t index = directive->position ? *directive->position : nextArgument++;
        const FormatArgument* argument = index < arguments.size() ? &arguments[index] : nullptr;
        if (argument && directive->conversion == '@' && argument->kind() == FormatArgument::Kind::text) {
            out.append(*argument->text());
        } else if (argument && directive->conversion != '@' && argument->kind() == FormatArgument::Kind::integer) {
            appendInteger(out, *argument->integer(), directive->conversion, locale);
        } else {
            out.append(format.substr(percent, directive->length));
        }
    }
    return out;
}

} // namespace Foundation
