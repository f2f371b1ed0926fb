/*
 * Turns values into property-list XML by appending to a string the caller passes in, so text
 * already there stays. The scalar writers put out one complete element at a time; strings are
 * escaped on the way, while data and dates are appended as their own methods spell them. The
 * type-erased writer at the end picks a scalar writer by the alternative held, and calls itself
 * for the elements of arrays and dictionaries, so the nesting depth of the value is also the
 * recursion depth.
 */
#include "Keystash/Sources/Keystash/Detail/FragmentWriting.hpp"

#include "Platform/Base/Overloaded.hpp"

#include <charconv>
#include <cmath>
#include <variant>

namespace Keystash::detail {

void appendEscaped(std::string& out, std::string_view text) {
    // One pass gives the same text as replacing "&", then "<", then ">": the entities that the
    // later replacements bring in are never looked at again.
    std::size_t start = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        std::string_view entity;
        switch (text[index]) {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        default: continue;
        }
        // Copies the untouched run before the special character, then its entity. For "a<b" the
        // loop stops at index 1, appends "a" and "&lt;" and sets start to 2, which leaves "b" for
        // the append after the loop.
        out.append(text.substr(start, index - start));
        out.append(entity);
        start = index + 1;
    }
    // When the text ends in a special character, start equals the size; substr accepts that
    // position and gives an empty view.
    out.append(text.substr(start));
}

void appendBoolean(std::string& out, bool value) {
    out.append(value ? "<true/>" : "<false/>");
}

namespace {

template <class Integer>
void appendIntegerElement(std::string& out, Integer value) {
    // The longest 64-bit decimals, -9223372036854775808 and 18446744073709551615, take 20
    // characters, so the conversion can't run out of room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append("<integer>");
    // to_chars writes no terminating null, so the end pointer is what bounds the digits.
    out.append(buffer, result.ptr);
    out.append("</integer>");
}

} // namespace

void appendInteger(std::string& out, std::int64_t value) {
    appendIntegerElement(out, value);
}

void appendInteger(std::string& out, std::uint64_t value) {
    appendIntegerElement(out, value);
}

void appendReal(std::string& out, double value) {
    out.append("<real>");
    if (std::isnan(value)) {
        // Non-finite values are spelled out here because to_chars would write infinity as "inf".
        out.append("nan");
    } else if (std::isinf(value)) {
        out.append(value > 0 ? "+infinity" : "-infinity");
    } else if (value == 0) {
        // Negative zero also compares equal to 0, so its sign is dropped.
        out.append("0.0");
    } else {
        // to_chars with a precision is printf's "%.*g" in the C locale, whatever the process's
        // locale says.
        char buffer[32];
        // Seventeen significant digits are enough to read back the same double, so 0.1 becomes
        // 0.10000000000000001. A sign, 17 digits, the point and a three-digit exponent come to 24
        // characters, within the buffer.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
        out.append(buffer, result.ptr);
    }
    out.append("</real>");
}

void appendString(std::string& out, std::string_view text) {
    out.append("<string>");
    appendEscaped(out, text);
    out.append("</string>");
}

void appendData(std::string& out, const Foundation::Data& data) {
    out.append("<data>");
    out.append(data.base64EncodedString());
    out.append("</data>");
}

void appendDate(std::string& out, Foundation::Date date) {
    out.append("<date>");
    out.append(date.iso8601String());
    out.append("</date>");
}

void appendPropertyListValue(std::string& out, const Foundation::PropertyListValue& value) {
    using Foundation::PropertyListValue;
    // An alternative that no handler accepts fails to compile, so a new kind of value can't be
    // dropped silently.
    std::visit(Base::overloaded{
                   [&](bool flag) { appendBoolean(out, flag); },
                   [&](std::int64_t number) { appendInteger(out, number); },
                   [&](std::uint64_t number) { appendInteger(out, number); },
                   [&](float number) { appendReal(out, static_cast<double>(number)); },
                   [&](double number) { appendReal(out, number); },
                   [&](const std::string& text) { appendString(out, text); },
                   [&](const Foundation::Data& data) { appendData(out, data); },
                   [&](const Foundation::Date& date) { appendDate(out, date); },
                   [&](const PropertyListValue::Array& array) {
                       if (array.empty()) {
                           out.append("<array/>");
                           return;
                       }
                       out.append("<array>");
                       for (const PropertyListValue& element : array) appendPropertyListValue(out, element);
                       out.append("</array>");
                   },
                   [&](const PropertyListValue::Dictionary& dictionary) {
                       if (dictionary.empty()) {
                           out.append("<dict/>");
                           return;
                       }
                       out.append("<dict>");
                       for (const auto& [key, element] : dictionary) {
                           out.append("<key>");
                           // Keys are free text too: a bare "&" in one would make the XML
                           // malformed.
                           appendEscaped(out, key);
                           out.append("</key>");
                           appendPropertyListValue(out, element);
                       }
                       out.append("</dict>");
                   },
               },
               value.storage());
}

} // namespace Keystash::detail
