#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"

#include <compare>
#include <functional>

namespace UIKit {

// A font weight on the platform's scale from -1 (lightest) to 1 (heaviest), regular at 0. Any
// value is accepted; a font takes the face whose weight is nearest.
struct UIFontWeight {
    CoreGraphics::CGFloat rawValue = 0;

    static constexpr UIFontWeight ultraLight() { return {-0.8}; }
    static constexpr UIFontWeight thin() { return {-0.6}; }
    static constexpr UIFontWeight light() { return {-0.4}; }
    static constexpr UIFontWeight regular() { return {0.0}; }
    static constexpr UIFontWeight medium() { return {0.23}; }
    static constexpr UIFontWeight semibold() { return {0.3}; }
    static constexpr UIFontWeight bold() { return {0.4}; }
    static constexpr UIFontWeight heavy() { return {0.56}; }
    static constexpr UIFontWeight black() { return {0.62}; }

    // The weight class of a font file (100 thin .. 900 black) nearest to this weight.
    int weightClass() const;

    friend constexpr auto operator<=>(const UIFontWeight&, const UIFontWeight&) = default;
};

} // namespace UIKit

template <>
struct std::hash<UIKit::UIFontWeight> {
    std::size_t operator()(UIKit::UIFontWeight weight) const noexcept {
        return std::hash<CoreGraphics::CGFloat>{}(weight.rawValue);
    }
};
