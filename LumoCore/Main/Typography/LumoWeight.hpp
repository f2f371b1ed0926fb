#pragma once

#include "Platform/UIKit/Fonts/UIFontWeight.hpp"

#include <cstdint>
#include <functional>
#include <string_view>

namespace LumoCore {

// The design system's four font weights.
class LumoWeight {
public:
    enum Case : std::uint8_t { regular, medium, semibold, bold };

    constexpr LumoWeight(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    // The case's name ("semibold").
    std::string_view name() const;
    // The UIKit weight of the same name.
    UIKit::UIFontWeight uikitValue() const;

private:
    Case value_;
};

} // namespace LumoCore

template <>
struct std::hash<LumoCore::LumoWeight> {
    std::size_t operator()(LumoCore::LumoWeight weight) const noexcept {
        return std::hash<int>{}(static_cast<int>(static_cast<LumoCore::LumoWeight::Case>(weight)));
    }
};
