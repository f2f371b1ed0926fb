/*
 * Wraps a float priority in its own type, with named levels and arithmetic to reach values just
 * beside them, usable at compile time.
 */
#pragma once

#include <compare>

namespace UIKit {

// The priority of a layout constraint or a content priority: 1000 is required, 1...999 are
// ordered optional priorities.
struct UILayoutPriority {
    // A priority left unset is therefore required, not optional.
    float rawValue = 1000;

    constexpr UILayoutPriority() = default;
    // Explicit, so a bare number does not silently become a priority.
    constexpr explicit UILayoutPriority(float raw) : rawValue(raw) {}

    static constexpr UILayoutPriority required() { return UILayoutPriority(1000); }
    static constexpr UILayoutPriority defaultHigh() { return UILayoutPriority(750); }
    static constexpr UILayoutPriority dragThatCanResizeScene() { return UILayoutPriority(510); }
    static constexpr UILayoutPriority sceneSizeStayPut() { return UILayoutPriority(500); }
    static constexpr UILayoutPriority dragThatCannotResizeScene() { return UILayoutPriority(490); }
    static constexpr UILayoutPriority defaultLow() { return UILayoutPriority(250); }
    static constexpr UILayoutPriority fittingSizeLevel() { return UILayoutPriority(50); }

    // Nothing clamps the result: defaultHigh() + 1 is 751, but required() + 1 is 1001, outside the
    // range.
    friend constexpr UILayoutPriority operator+(UILayoutPriority p, float delta) { return UILayoutPriority(p.rawValue + delta); }
    friend constexpr UILayoutPriority operator-(UILayoutPriority p, float delta) { return UILayoutPriority(p.rawValue - delta); }
    friend constexpr bool operator==(UILayoutPriority, UILayoutPriority) = default;
    // Comparing floats gives a partial ordering, in which NaN is unordered.
    friend constexpr auto operator<=>(UILayoutPriority a, UILayoutPriority b) { return a.rawValue <=> b.rawValue; }
};

} // namespace UIKit
