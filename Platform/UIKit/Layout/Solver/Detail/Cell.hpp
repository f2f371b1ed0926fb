#pragma once

#include <cstdint>

namespace UIKit::Layout::detail {

using Symbol = std::uint32_t;

// One term of a tableau row.
struct Cell {
    Symbol symbol;
    double coefficient;
};

} // namespace UIKit::Layout::detail
