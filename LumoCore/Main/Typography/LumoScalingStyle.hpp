#pragma once

#include "Platform/UIKit/Fonts/UIFontTextStyle.hpp"

#include <cstdint>
#include <functional>

namespace LumoCore {

// The Dynamic Type text style whose size curve a design-system size follows.
class LumoScalingStyle {
public:
    enum Case : std::uint8_t {
        largeTitle,
        title1,
        title2,
        title3,
        headline,
        subheadline,
        body,
        callout,
        footnote,
        caption1,
        caption2,
    };

    constexpr LumoScalingStyle(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // The UIKit text style of the same name.
    UIKit::UIFontTextStyle uikitValue() const;

private:
    Case value_;
};

} // namespace LumoCore

template <>
struct std::hash<LumoCore::LumoScalingStyle> {
    std::size_t operator()(LumoCore::LumoScalingStyle style) const noexcept {
        return std::hash<int>{}(static_cast<int>(static_cast<LumoCore::LumoScalingStyle::Case>(style)));
    }
};
