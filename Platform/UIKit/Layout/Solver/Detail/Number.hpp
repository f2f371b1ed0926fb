#pragma once

#include <cmath>

namespace UIKit::Layout::detail {

// 113 bits of significand, for systems whose numbers lose more digits than a double has.
__extension__ typedef __float128 Quad;

// The noise thresholds follow the precision of the numbers the tableau computes with: a
// coefficient that is rounding in a double is a real one in a Quad.
template <typename Number>
struct Precision;
template <>
struct Precision<double> {
    static constexpr double scale = 1;
};
template <>
struct Precision<Quad> {
    static constexpr double scale = 1e-16;
};

inline double absolute(double value) { return std::fabs(value); }
inline Quad absolute(Quad value) { return value < 0 ? -value : value; }

} // namespace UIKit::Layout::detail
