/*
 * Turns a log format and its arguments into the final message. compose copies plain text and hands
 * each "%" to parseDirective, which either describes a directive or declines it. For a directive
 * with an argument left, isPrivate decides whether to redact, and otherwise appendArgument writes
 * the value by its own kind. Numbers go through snprintf only with a pattern rebuilt from parsed
 * parts, so the caller's format never reaches it.
 */
#include "Platform/Foundation/Logging/OSLogEntry.hpp"

#include "Platform/Base/Overloaded.hpp"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

namespace Foundation {
namespace {

// One parsed "%..." directive.
struct Directive {
    OSLogPrivacy privacy = OSLogPrivacy::automatic;
    // The views point into the format string, so a Directive must not outlive it.
    std::string_view flags;
    std::string_view width;
    std::string_view precision; // without the "."
    // Kept apart from the digits because "%.f" has a precision, zero, with no digits.
    bool hasPrecision = false;
    char conversion = 0;
    std::size_t end = 0; // index after the directive in the format
};

bool isFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\''; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Parses the directive starting at format[start] == '%' (not "%%"). Absent when it is not one we
// read; it is then written as it stands.
std::optional<Directive> parseDirective(std::string_view format, std::size_t start) {
    Directive d;
    std::size_t i = start + 1;
    const std::size_t n = format.size();
    if (i < n && format[i] == '{') {
        const std::size_t close = format.find('}', i);
        // An unclosed brace makes the whole directive unreadable.
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view words = format.substr(i + 1, close - i - 1);
        while (!words.empty()) {
            const std::size_t comma = words.find(',');
            const std::string_view word = trim(words.substr(0, comma));
            // Private wins in either order: "%{public, private}@" and "%{private, public}@" are
            // both private.
            if (word == "public" && d.privacy != OSLogPrivacy::private_) d.privacy = OSLogPrivacy::public_;
            if (word == "private" || word == "sensitive") d.privacy = OSLogPrivacy::private_;
            if (comma == std::string_view::npos) break;
            // Drops the word and its comma; after a trailing comma nothing is left and the loop
            // ends.
            words.remove_prefix(comma + 1);
        }
        i = close + 1;
    }
    // From here the parts must come in printf's order: flags, width, precision, length,
    // conversion. A "*" width is not read, so such a directive is declined.
    std::size_t begin = i;
    while (i < n && isFlag(format[i])) ++i;
    d.flags = format.substr(begin, i - begin);
    begin = i;
    while (i < n && isDigit(format[i])) ++i;
    d.width = format.substr(begin, i - begin);
    if (i < n && format[i] == '.') {
        ++i;
        begin = i;
        while (i < n && isDigit(format[i])) ++i;
        d.precision = format.substr(begin, i - begin);
        d.hasPrecision = true;
    }
    // Wider numbers than this are no sensible log format; refuse rather than build huge output.
    if (d.width.size() > 3 || d.precision.size() > 3 || d.flags.size() > 5) return std::nullopt;
    // Length modifiers are skipped, not stored, because arguments are already widened to 64 bits.
    // So 300 under "%hhd" prints as 300 and is not cut to a char.
    while (i < n && (format[i] == 'h' || format[i] == 'l' || format[i] == 'q' || format[i] == 'z' ||
                     format[i] == 't' || format[i] == 'j' || format[i] == 'L'))
        ++i;
    // The format ended before a conversion letter, as in "100%" or "%5".
    if (i >= n) return std::nullopt;
    switch (format[i]) {
    case '@': case 's': case 'c': case 'd': case 'i': case 'u': case 'x': case 'X': case 'o':
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G':
        d.conversion = format[i];
        break;
    default:
        return std::nullopt;
    }
    d.end = i + 1;
    return d;
}

bool isTextConversion(char c) { return c == '@' || c == 's' || c == 'c'; }
bool isFloatConversion(char c) {
    return c == 'f' || c == 'F' || c == 'e' || c == 'E' || c == 'g' || c == 'G';
}
bool isIntegerConversion(char c) {
    return c == 'd' || c == 'i' || c == 'u' || c == 'x' || c == 'X' || c == 'o';
}

// Formats one number through snprintf with a format we build ourselves from checked parts.
template <class T>
void appendPrintf(std::string& out, const Directive& d, std::string_view length, char conversion, T value) {
    // Large enough given parseDirective's limits: "%", 5 flags, 3 width digits, ".", 3 precision
    // digits, 2 length letters, the conversion and the null make 17 characters. Raising those
    // limits means checking this size again.
    char pattern[24];
    std::size_t k = 0;
    pattern[k++] = '%';
    // The grouping flag "'" is a POSIX extension, so it is accepted in the format but left out
    // here: 1234 under "%'d" prints as 1234.
    for (char c : d.flags)
        if (c != '\'') pattern[k++] = c;
    for (char c : d.width) pattern[k++] = c;
    if (d.hasPrecision) {
        pattern[k++] = '.';
        for (char c : d.precision) pattern[k++] = c;
    }
    for (char c : length) pattern[k++] = c;
    pattern[k++] = conversion;
    pattern[k] = '\0';
    char buffer[128];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The type of value must match length and conversion, which the casts in appendArgument
    // ensure; a mismatch is undefined behaviour.
    const int written = std::snprintf(buffer, sizeof buffer, pattern, value);
    if (written < 0) return;
    if (static_cast<std::size_t>(written) < sizeof buffer) {
        out.append(buffer, static_cast<std::size_t>(written));
        return;
    }
    // snprintf returns the full length even when it cuts the output. For example, 1e300 under "%f"
    // needs 308 characters, so it is formatted again into a string with one extra place for the
    // null, which the resize then drops.
    std::string big(static_cast<std::size_t>(written) + 1, '\0');
    std::snprintf(big.data(), big.size(), pattern, value);
#pragma GCC diagnostic pop
    big.resize(static_cast<std::size_t>(written));
    out += big;
}

template <class T>
void appendShortest(std::string& out, T value) {
    char buffer[64];
    // Gives the fewest digits that read back as the same value, so 0.1 prints as "0.1". No null is
    // written; result.ptr marks the end.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendArgument(std::string& out, const Directive& d, const OSLogArgument& argument) {
    const char c = d.conversion;
    // Chooses by the kind of the argument first and by the conversion second, so a mismatched pair
    // still prints something readable. Text ignores width and precision.
    std::visit(Base::overloaded{
                   [&](std::string_view text) { out += text; },
                   [&](std::int64_t number) {
                       // Unsigned conversions show the 64-bit pattern: -1 under "%x" prints
                       // sixteen f's. "%c" writes a character only for printable ASCII, so 65
                       // gives "A" but 10 gives "10".
                       if (isFloatConversion(c)) appendPrintf(out, d, "", c, static_cast<double>(number));
                       else if (c == 'u' || c == 'x' || c == 'X' || c == 'o')
                           appendPrintf(out, d, "ll", c, static_cast<unsigned long long>(number));
                       else if (isIntegerConversion(c)) appendPrintf(out, d, "ll", 'd', static_cast<long long>(number));
                       else if (c == 'c' && number >= 32 && number < 127) out += static_cast<char>(number);
                       else appendShortest(out, number);
                   },
                   [&](std::uint64_t number) {
                       // Signed conversions are replaced by "u", because a value above the int64_t
                       // maximum would otherwise print as negative.
                       if (isFloatConversion(c)) appendPrintf(out, d, "", c, static_cast<double>(number));
                       else if (c == 'x' || c == 'X' || c == 'o')
                           appendPrintf(out, d, "ll", c, static_cast<unsigned long long>(number));
                       else if (isIntegerConversion(c)) appendPrintf(out, d, "ll", 'u', static_cast<unsigned long long>(number));
                       else appendShortest(out, number);
                   },
                   [&](double number) {
                       // A double under "%d" is not truncated: 2.5 prints as "2.5".
                       if (isFloatConversion(c)) appendPrintf(out, d, "", c, number);
                       else appendShortest(out, number);
                   },
                   [&](bool flag) {
                       // A flag is "1" or "0" under any numeric conversion and a word under "%@",
                       // "%s" or "%c".
                       if (isIntegerConversion(c) || isFloatConversion(c)) out += flag ? '1' : '0';
                       else out += flag ? "true" : "false";
                   },
               },
               argument.value());
}

bool isPrivate(const Directive& d, const OSLogArgument& argument) {
    // Private on either side beats public on the other, so this test must come first: a private_
    // argument stays hidden even under "%{public}@".
    if (d.privacy == OSLogPrivacy::private_ || argument.privacy() == OSLogPrivacy::private_) return true;
    if (d.privacy == OSLogPrivacy::public_ || argument.privacy() == OSLogPrivacy::public_) return false;
    // The system log's rule: text and objects are private, numbers public.
    return isTextConversion(d.conversion) || argument.isText();
}

} // namespace

std::string OSLogEntry::compose(std::string_view format, std::span<const OSLogArgument> arguments, bool redactPrivate) {
    std::string out;
    // A rough guess of 16 characters per argument to save reallocations; the string still grows as
    // needed.
    out.reserve(format.size() + 16 * arguments.size());
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        const std::size_t percent = format.find('%', i);
        if (percent == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        out.append(format.substr(i, percent - i));
        // Checked before parsing, since "%%" is a literal percent sign and uses no argument.
        if (percent + 1 < format.size() && format[percent + 1] == '%') {
            out += '%';
            i = percent + 2;
            continue;
        }
        const std::optional<Directive> directive = parseDirective(format, percent);
        // Writes just the "%" and goes on after it, so the rest is copied as plain text. No
        // argument is used up: "%p %d" with 7 gives "%p 7".
        if (!directive) {
            out += '%';
            i = percent + 1;
            continue;
        }
        // Out of arguments, the directive is copied whole: "%d of %d" with only 3 gives "3 of %d".
        // Surplus arguments are ignored.
        if (next >= arguments.size()) {
            out.append(format.substr(percent, directive->end - percent));
            i = directive->end;
            continue;
        }
        const OSLogArgument& argument = arguments[next++];
        // A redacted argument has already been counted, so later directives still meet their own
        // arguments. Width and flags don't apply to the placeholder.
        if (redactPrivate && isPrivate(*directive, argument)) out += "<private>";
        else appendArgument(out, *directive, argument);
        i = directive->end;
    }
    return out;
}

} // namespace Foundation
