#pragma once

namespace UIKit::Layout::detail {

// A symbol's coefficient in one level of the lexicographic objective, the level named by its
// priority.
struct Cost {
    double priority;
    double coefficient;
};

} // namespace UIKit::Layout::detail
