#pragma once

#include <compare>

namespace UIKit::Layout {

// A constraint's priority. 1000 (and above) is required: it holds or the add fails. Any lower
// priority is optional, and every distinct priority is its own level of a lexicographic
// objective: the solver first minimises the violation at the highest level, then, without giving
// any of that up, at the next level, and so on. So 999 is never traded for any amount of 750, and
// 250.5 beats 250. Within one level the violations (in points) are summed.
class Strength {
public:
    constexpr explicit Strength(double priority) : priority_(priority) {}

    static constexpr Strength required() { return Strength(1000); }

    constexpr double priority() const { return priority_; }
    constexpr bool isRequired() const { return priority_ >= 1000; }

    friend constexpr bool operator==(Strength, Strength) = default;
    friend constexpr auto operator<=>(Strength, Strength) = default;

private:
    double priority_;
};

} // namespace UIKit::Layout
