/*
 * Reads text as an integer or a flag without throwing. Both public functions trim through
 * trimmedSpaces and parse through parsedInteger, which reports failure as an empty optional;
 * intValue then substitutes its fallback, and boolValue treats failure as false.
 */
#include "Outside/Entityset/String+Conversions.hpp"

#include <charconv>
#include <optional>

namespace Entityset {

namespace {

// Returns a view into the caller's text, not a copy; the emptiness checks keep front and back from
// being called on an empty view.
std::string_view trimmedSpaces(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<std::int64_t> parsedInteger(std::string_view text) {
    text = trimmedSpaces(text);
    // from_chars takes '-' but not '+'; a lone sign or a second sign is refused below.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    // Accepts only a parse that consumed everything: for "42abc" stop points at the a, and an
    // out-of-range number sets error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The second argument must already be lowercase, since only the first is folded.
bool equalsIgnoringASCIICase(std::string_view text, std::string_view lowercase) {
    if (text.size() != lowercase.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowercase[i]) return false;
    }
    return true;
}

} // namespace

std::int64_t intValue(std::string_view text, std::int64_t fallback) {
    return parsedInteger(text).value_or(fallback);
}

bool boolValue(std::string_view text) {
    const std::string_view trimmed = trimmedSpaces(text);
    if (equalsIgnoringASCIICase(trimmed, "true") || equalsIgnoringASCIICase(trimmed, "yes")) return true;
    const auto number = parsedInteger(trimmed);
    return number.has_value() && *number != 0;
}

} // namespace Entityset
