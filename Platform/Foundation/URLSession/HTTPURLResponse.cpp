/*
 * Builds an HTTP response from its header fields, deriving the media type, charset and expected
 * length that the base class is given. The public constructor parses Content-Type once and
 * delegates to the private one, which reads Content-Length and then stores the fields. A missing
 * or unreadable length becomes -1, and a missing type or charset stays absent, so bad headers do
 * not make construction fail.
 */
#include "Platform/Foundation/URLSession/HTTPURLResponse.hpp"

#include <charconv>

namespace Foundation {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view spaces = " \t";
    std::size_t begin = text.find_first_not_of(spaces);
    // Blank text has no first character to keep, and the arithmetic below needs both positions to
    // exist.
    if (begin == std::string_view::npos) return {};
    std::size_t end = text.find_last_not_of(spaces);
    return text.substr(begin, end - begin + 1);
}

// Changes ASCII letters only; other bytes pass through as they are.
std::string lowercased(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return result;
}

std::int64_t parseContentLength(const std::string* field) {
    if (!field) return -1;
    std::string_view text = trimmed(*field);
    std::int64_t length = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    // The whole text must be one non-negative number: "42" gives 42, while "42, 42" stops at the
    // comma and gives -1. Empty text and values too large for 64 bits set `error`.
    if (error != std::errc() || end != text.data() + text.size() || length < 0) return -1;
    return length;
}

} // namespace

// "text/html; charset=UTF-8" -> "text/html", "utf-8".
HTTPURLResponse::MediaType HTTPURLResponse::parseContentType(const std::string* field) {
    MediaType result;
    if (!field) return result;
    std::string_view text = *field;
    std::size_t semicolon = text.find(';');
    // With no semicolon, substr takes the whole text and the loop below is skipped.
    std::string_view type = trimmed(text.substr(0, semicolon));
    if (!type.empty()) result.mimeType = lowercased(type);
    while (semicolon != std::string_view::npos) {
        // Drops the part already read, so `semicolon` is next an index into the shortened text. It
        // is updated before either `continue`, which lets the loop condition end the scan after
        // the last parameter.
        text.remove_prefix(semicolon + 1);
        semicolon = text.find(';');
        std::string_view parameter = trimmed(text.substr(0, semicolon));
        std::size_t equals = parameter.find('=');
        if (equals == std::string_view::npos) continue;
        if (!HTTPHeaderFields::namesEqual(trimmed(parameter.substr(0, equals)), "charset")) continue;
        std::string_view value = trimmed(parameter.substr(equals + 1));
        // The size test keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (!value.empty()) result.charset = lowercased(value);
        // The first charset parameter decides, even when its value is empty and the charset stays
        // absent.
        break;
    }
    return result;
}

// std::move only casts here, because the private constructor takes references; the header fields
// are still intact when find reads them, whatever the order of the arguments. The base class is
// initialized before the members, so Content-Length is also read before headerFields_ takes the
// contents.
HTTPURLResponse::HTTPURLResponse(URL url, std::int64_t statusCode, HTTPHeaderFields headerFields)
    : HTTPURLResponse(std::move(url), statusCode, std::move(headerFields),
                      parseContentType(headerFields.find("Content-Type"))) {}

// headerFields is bound, not moved, until the member takes it, so the media type may read it first.
HTTPURLResponse::HTTPURLResponse(URL&& url, std::int64_t statusCode, HTTPHeaderFields&& headerFields,
                                 MediaType&& mediaType)
    : URLResponse(std::move(url), std::move(mediaType.mimeType),
                  parseContentLength(headerFields.find("Content-Length")), std::move(mediaType.charset)),
      statusCode_(statusCode), headerFields_(std::move(headerFields)) {}

} // namespace Foundation
