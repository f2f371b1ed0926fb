#pragma once

#include <cstdint>

namespace UIKit::Layout::detail {

using Symbol = std::uint32_t;

// One term of a tableau row.
template <typename Number>
struct BasicCell {
    Symbol symbol;
    Number coefficient;
};
using Cell = BasicCell<double>;

} // namespace UIKit::Layout::detail
