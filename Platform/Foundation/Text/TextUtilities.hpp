#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Foundation {

// Unicode text helpers over UTF-8 (ICU underneath). Ill-formed UTF-8 is read as U+FFFD, one per
// maximal ill-formed subsequence, as the platform's text decoding does; the results are then
// well-formed UTF-8.

// Full Unicode case mapping, the same for every locale ("Straße" -> "STRASSE", "İ" -> "i̇").
std::string lowercased(std::string_view text);
std::string uppercased(std::string_view text);

// The number of UTF-16 code units of the text.
std::size_t utf16Count(std::string_view text);
// The number of user-perceived characters (extended grapheme clusters).
std::size_t graphemeCount(std::string_view text);
// Where the last user-perceived character begins: the byte offset to cut at to delete it as a
// keyboard's delete key does (0 for empty text). In ill-formed text, the last code point or
// ill-formed sequence.
std::size_t lastGraphemeStart(std::string_view text);

// The text without the control and format characters (general categories Cc and Cf) at either end.
std::string trimmingControlCharacters(std::string_view text);

// The text with every ill-formed UTF-8 sequence replaced by U+FFFD.
std::string repairingUTF8(std::string_view text);
bool isValidUTF8(std::string_view text);

// Appends the UTF-8 form of a Unicode scalar value. A surrogate (U+D800...U+DFFF) or a value above
// U+10FFFF is none: nothing is appended and the answer is false.
inline bool appendUTF8(std::string& out, char32_t scalar) {
    if (scalar < 0x80) {
        out.push_back(static_cast<char>(scalar));
    } else if (scalar < 0x800) {
        const char bytes[] = {static_cast<char>(0xC0 | (scalar >> 6)), static_cast<char>(0x80 | (scalar & 0x3F))};
        out.append(bytes, 2);
    } else if (scalar < 0x10000) {
        if (scalar >= 0xD800 && scalar <= 0xDFFF) return false;
        const char bytes[] = {static_cast<char>(0xE0 | (scalar >> 12)), static_cast<char>(0x80 | ((scalar >> 6) & 0x3F)),
                              static_cast<char>(0x80 | (scalar & 0x3F))};
        out.append(bytes, 3);
    } else if (scalar <= 0x10FFFF) {
        const char bytes[] = {static_cast<char>(0xF0 | (scalar >> 18)), static_cast<char>(0x80 | ((scalar >> 12) & 0x3F)),
                              static_cast<char>(0x80 | ((scalar >> 6) & 0x3F)), static_cast<char>(0x80 | (scalar & 0x3F))};
        out.append(bytes, 4);
    } else {
        return false;
    }
    return true;
}

} // namespace Foundation
