#pragma once

#include <cstdint>

namespace UIKit::Layout::detail {

// external: a user variable, unrestricted in sign. The others are the solver's own and are
// restricted to be >= 0; a dummy is kept at exactly 0 and never enters the basis.
enum class SymbolKind : std::uint8_t { external, slack, error, dummy, artificial };

} // namespace UIKit::Layout::detail
