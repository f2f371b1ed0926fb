#pragma once

namespace UIKit::Layout::detail {

// A symbol's coefficient in one level of the lexicographic objective, the level named by its
// priority.
template <typename Number>
struct BasicCost {
    double priority;
    Number coefficient;
    // The largest part summed into the coefficient: a coefficient this small against it is what
    // rounding left of a cancellation, exactly zero.
    Number magnitude;
};

} // namespace UIKit::Layout::detail
