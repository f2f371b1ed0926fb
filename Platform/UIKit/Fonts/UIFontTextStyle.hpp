#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace UIKit {

// The platform's Dynamic Type text styles, each with its own size curve (UIFontMetrics).
class UIFontTextStyle {
public:
    enum Case : uint8_t {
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

    constexpr UIFontTextStyle(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // The platform's text for the style ("UICTFontTextStyleBody" for body).
    std::string_view rawValue() const;
    static std::optional<UIFontTextStyle> fromRawValue(std::string_view raw);
    static std::span<const UIFontTextStyle> allCases();

private:
    Case value_;
};

} // namespace UIKit

template <>
struct std::hash<UIKit::UIFontTextStyle> {
    std::size_t operator()(UIKit::UIFontTextStyle style) const noexcept {
        return std::hash<int>{}(static_cast<int>(static_cast<UIKit::UIFontTextStyle::Case>(style)));
    }
};
