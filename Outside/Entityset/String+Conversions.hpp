#pragma once

#include <cstdint>
#include <string_view>

namespace Entityset {

// Text read as a number or a flag, for values that arrive as text (push payloads). Both are
// total: they never throw and never overflow.

// The decimal integer the text holds: optional ASCII spaces around it, an optional sign, then
// digits only. Anything else, an empty text or a value outside the signed 64-bit range gives the
// fallback.
std::int64_t intValue(std::string_view text, std::int64_t fallback);

// True for "true" and "yes" in any letter case, and for integer texts (as intValue reads them)
// other than zero; false for everything else, "false", "0" and the empty text included.
bool boolValue(std::string_view text);

} // namespace Entityset
