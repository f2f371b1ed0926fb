#pragma once

#include "Platform/UIKit/Color/UIColor.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace TesselAppBase {

// One of the navigation bar's four looks, named NavigationBarBackgroundView::Style. Each fixes
// which part of the background shows and the tint of the bar's content. Equal and hashed by the
// raw value (comparisons go through the case).
class NavigationBarBackgroundViewStyle {
public:
    enum Case : std::int64_t { opaque = 0, clear = 1, gradient = 2, statusBarDimmed = 3 };
    constexpr NavigationBarBackgroundViewStyle(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    constexpr std::int64_t rawValue() const { return value_; }
    // None outside 0 to 3.
    static std::optional<NavigationBarBackgroundViewStyle> fromRawValue(std::int64_t rawValue);
    static std::span<const NavigationBarBackgroundViewStyle> allCases();

    // gray9 for opaque, lightText for the others; a new colour on every read.
    UIKit::UIColorRef tintColor() const;


private:
    friend class NavigationBarBackgroundView;

    // Which of the background's parts each style hides.
    bool isDefaultViewHidden() const { return value_ != opaque; }
    bool isGradientHidden() const { return value_ != gradient; }
    bool isStatusBarDimmerHidden() const { return value_ != statusBarDimmed; }

    Case value_;
};

} // namespace TesselAppBase

template <>
struct std::hash<TesselAppBase::NavigationBarBackgroundViewStyle> {
    std::size_t operator()(TesselAppBase::NavigationBarBackgroundViewStyle style) const noexcept {
        return std::hash<std::int64_t>{}(style.rawValue());
    }
};
