#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace LumoCore::LumoButtonTypes {

// The corner shape of a button's background.
class CornerStyle {
public:
    enum Case : std::uint8_t { default_, pill };
    constexpr CornerStyle(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // The corner radius for the button's bounds: 8 for default_; for pill the rectangle's mid y,
    // half the height of bounds at the origin, so the short sides become half circles.
    CoreGraphics::CGFloat value(const CoreGraphics::CGRect& rect) const;

    friend constexpr bool operator==(CornerStyle, CornerStyle) = default;

private:
    Case value_;
};

} // namespace LumoCore::LumoButtonTypes

template <>
struct std::hash<LumoCore::LumoButtonTypes::CornerStyle> {
    std::size_t operator()(LumoCore::LumoButtonTypes::CornerStyle style) const noexcept {
        using Case = LumoCore::LumoButtonTypes::CornerStyle::Case;
        return std::hash<std::uint8_t>{}(static_cast<std::uint8_t>(static_cast<Case>(style)));
    }
};
