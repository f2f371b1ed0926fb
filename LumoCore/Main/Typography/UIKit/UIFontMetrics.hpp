#pragma once

#include "LumoCore/Main/Typography/LumoScalingStyle.hpp"
#include "LumoCore/Main/Typography/LumoTextStyle.hpp"
#include "Platform/UIKit/Fonts/UIFontMetrics.hpp"

namespace LumoCore {

// UIFontMetrics(withScalingStyle:): the platform metrics of the curve's text style.
inline UIKit::UIFontMetrics makeUIFontMetrics(LumoScalingStyle scalingStyle) {
    return UIKit::UIFontMetrics(scalingStyle.uikitValue());
}

// UIFontMetrics(withLumoTextStyle:): the metrics of the style's curve; its size, weights, kerning
// and colour play no part.
inline UIKit::UIFontMetrics makeUIFontMetrics(const LumoTextStyle& textStyle) {
    return makeUIFontMetrics(textStyle.scalingStyle());
}

} // namespace LumoCore
