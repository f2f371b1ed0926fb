#pragma once

#include <cmath>

#include <gmpxx.h>

namespace UIKit::Layout::detail {

// 113 bits of significand, for systems whose numbers lose more digits than a double has.
__extension__ typedef __float128 Quad;

// The noise thresholds follow the precision of the numbers the tableau computes with: a
// coefficient that is rounding in a double is a real one in a Quad. `ties` says whether ratios
// within a hair of each other count as equal, which lets the larger pivot element win.
template <typename Number>
struct Precision;
template <>
struct Precision<double> {
    static constexpr double scale = 1;
    static constexpr double ties = 1;
};
template <>
struct Precision<Quad> {
    static constexpr double scale = 1e-16;
    static constexpr double ties = 1;
};
// Exact rationals (GMP), for systems whose rows grow past what even a Quad resolves: nothing is
// rounding, and nothing is compared with a tolerance.
using Exact = mpq_class;
template <>
struct Precision<Exact> {
    static constexpr double scale = 0;
    static constexpr double ties = 0;
};

inline double absolute(double value) { return std::fabs(value); }
inline Quad absolute(Quad value) { return value < 0 ? -value : value; }
inline Exact absolute(const Exact& value) { return abs(value); }

inline double toDouble(double value) { return value; }
inline double toDouble(Quad value) { return static_cast<double>(value); }
inline double toDouble(const Exact& value) { return value.get_d(); }

} // namespace UIKit::Layout::detail
