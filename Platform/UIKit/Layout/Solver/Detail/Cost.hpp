#pragma once

namespace UIKit::Layout::detail {

// A symbol's coefficient in one level of the lexicographic objective, the level named by its
// priority.
struct Cost {
    double priority;
    double coefficient;
    // The largest part summed into the coefficient: a coefficient this small against it is what
    // rounding left of a cancellation, exactly zero.
    double magnitude;
};

} // namespace UIKit::Layout::detail
