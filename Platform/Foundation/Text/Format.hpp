#pragma once

#include "Platform/Foundation/Text/FormatArgument.hpp"
#include "Platform/Foundation/Text/Locale.hpp"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Foundation {

// Fills a printf-style format from typed arguments, writing integers in the locale's digits and
// minus sign (no grouping). Directives:
//   "%@"                       a text argument, copied as it is (never read as a format)
//   "%d" "%i" "%ld" "%lld" ... a signed integer ("%li", "%lli" too)
//   "%u" "%lu" "%llu"          the integer's 64 bits read as unsigned
//   "%%"                       one "%"
//   "%n$@", "%n$d", ...        the n-th argument (n from 1); these do not move the running count
// A directive whose argument is missing or of the other kind is written as it stands, and so is
// every "%" that starts no directive above (flags, widths, other conversions). Arguments are
// never read past their end; unused ones are ignored.
std::string format(std::string_view format, const Locale& locale, std::span<const FormatArgument> arguments);

inline std::string format(std::string_view format, const Locale& locale,
                          std::initializer_list<FormatArgument> arguments) {
    return Foundation::format(format, locale, std::span<const FormatArgument>(arguments.begin(), arguments.size()));
}

} // namespace Foundation
