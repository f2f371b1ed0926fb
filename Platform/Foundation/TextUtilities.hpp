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

// The text without the control and format characters (general categories Cc and Cf) at either end.
std::string trimmingControlCharacters(std::string_view text);

// The text with every ill-formed UTF-8 sequence replaced by U+FFFD.
std::string repairingUTF8(std::string_view text);
bool isValidUTF8(std::string_view text);

} // namespace Foundation
