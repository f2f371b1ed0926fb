#pragma once

#include "LumoCore/Main/Color/LumoColor.hpp"

namespace LumoCore::LumoButtonTypes {

// The five colours a button shows in one control state.
struct Appearance {
    LumoColor backgroundColor;
    // Laid over the background; the presets use it for the pressed tint.
    LumoColor backgroundOverlayColor;
    LumoColor borderColor;
    LumoColor labelColor;
    LumoColor iconColor;

    // With no arguments: transparent background, overlay and border, gray9 label and icon.
    constexpr explicit Appearance(LumoColor backgroundColor = LumoColor::clear(),
                                  LumoColor backgroundOverlayColor = LumoColor::clear(),
                                  LumoColor borderColor = LumoColor::clear(), LumoColor labelColor = LumoColor::gray9(),
                                  LumoColor iconColor = LumoColor::gray9())
        : backgroundColor(backgroundColor),
          backgroundOverlayColor(backgroundOverlayColor),
          borderColor(borderColor),
          labelColor(labelColor),
          iconColor(iconColor) {}

    // init(backgroundColor:backgroundOverlayColor:borderColor:foregroundColor:): the foreground
    // colour serves as both label and icon colour.
    static constexpr Appearance withForegroundColor(LumoColor backgroundColor, LumoColor backgroundOverlayColor,
                                                    LumoColor borderColor, LumoColor foregroundColor) {
        return Appearance(backgroundColor, backgroundOverlayColor, borderColor, foregroundColor, foregroundColor);
    }

    friend constexpr bool operator==(const Appearance&, const Appearance&) = default;
};

} // namespace LumoCore::LumoButtonTypes
