#pragma once

#include <string>
#include <string_view>

namespace UIKit::detail {

// UTF-8 to UTF-16; each maximal ill-formed subsequence becomes one U+FFFD, as the platform's
// text decoding does. *wellFormed, when given, tells whether there was none.
std::u16string utf16FromUTF8(std::string_view text, bool* wellFormed = nullptr);

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string utf8FromUTF16(std::u16string_view text);

} // namespace UIKit::detail
