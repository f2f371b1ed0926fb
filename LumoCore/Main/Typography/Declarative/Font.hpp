#pragma once

#include "LumoCore/Main/Typography/LumoScalingStyle.hpp"
#include "LumoCore/Main/Typography/LumoTextStyle.hpp"
#include "LumoCore/Main/Typography/LumoWeight.hpp"
#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/DeclarativeUI/Font.hpp"

namespace LumoCore {

namespace Font {

// Font.lumo(_:): makeLumoFont with the style's size, weights and curve.
DeclarativeUI::Font lumo(const LumoTextStyle& textStyle);

} // namespace Font

// Font(lumoFontOfSize:weight:accessibilityWeight:scalingStyle:): with the system font preferred,
// the system font of that size in `weight`, fixed whatever the content size; otherwise
// makeCustomFont with the same arguments. Reads LumoConfiguration at each call.
DeclarativeUI::Font makeLumoFont(CoreGraphics::CGFloat size, LumoWeight weight, LumoWeight accessibilityWeight,
                                 LumoScalingStyle scalingStyle);

// Font(customFontOfSize:weight:accessibilityWeight:scalingStyle:): "Noto Sans" of that size,
// whatever the preference, in `accessibilityWeight` while bold text is in force, else `weight`.
// From OS 14 on it scales relative to the curve's text style; before, the framework's default
// scaling applies and the curve is not used. Registers the bundle's font files first
// (FontController::shared(); errors ignored).
DeclarativeUI::Font makeCustomFont(CoreGraphics::CGFloat size, LumoWeight weight, LumoWeight accessibilityWeight,
                                   LumoScalingStyle scalingStyle);

} // namespace LumoCore
