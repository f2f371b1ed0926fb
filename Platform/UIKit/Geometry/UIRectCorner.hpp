/*
 * Gives each corner of a rectangle one bit, so that a set of corners fits in one unsigned value.
 */
#pragma once

#include "Platform/Base/OptionSet.hpp"

namespace UIKit {

// Corners of a rectangle, for UIBezierPath's rounded rectangles.
struct UIRectCornerTag;
struct UIRectCorner : Base::OptionSet<UIRectCornerTag, unsigned> {
    using OptionSet::OptionSet;
    constexpr UIRectCorner() = default;
    // Implicit, so an expression of the base set type can be used where a UIRectCorner is
    // expected.
    constexpr UIRectCorner(OptionSet set) : OptionSet(set) {}

    static constexpr UIRectCorner topLeft() { return UIRectCorner(1u << 0); }
    static constexpr UIRectCorner topRight() { return UIRectCorner(1u << 1); }
    static constexpr UIRectCorner bottomLeft() { return UIRectCorner(1u << 2); }
    static constexpr UIRectCorner bottomRight() { return UIRectCorner(1u << 3); }
    static constexpr UIRectCorner allCorners() { return UIRectCorner(0xFu); }
};

} // namespace UIKit
