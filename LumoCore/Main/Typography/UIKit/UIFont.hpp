#pragma once

#include "LumoCore/Main/Typography/LumoScalingStyle.hpp"
#include "LumoCore/Main/Typography/LumoTextStyle.hpp"
#include "LumoCore/Main/Typography/LumoWeight.hpp"
#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <optional>

namespace LumoCore {

// The design system's UIKit fonts. Every call builds a new font and reads LumoConfiguration
// afresh: the system font in `weight` when the system font is preferred, otherwise "Noto Sans" in
// `accessibilityWeight` while bold text is in force, else `weight`. A custom-family font first
// makes sure the bundle's font files are registered (FontController::shared(); errors ignored).
namespace UIFont {

// UIFont.lumoFont(using:compatibleWith:): the style's font scaled on its curve for the traits
// (the current traits when absent), with no upper limit.
UIKit::UIFontRef lumoFont(const LumoTextStyle& textStyle, const std::optional<UIKit::UITraitCollection>& traits);

// UIFont.lumoFont(ofSize:weight:accessibilityWeight:): unscaled, exactly that size.
UIKit::UIFontRef lumoFont(CoreGraphics::CGFloat size, LumoWeight weight, LumoWeight accessibilityWeight);

// UIFont.lineHeight(for:compatibleWith:): the line height of lumoFont(textStyle, traits).
CoreGraphics::CGFloat lineHeight(const LumoTextStyle& textStyle,
                                 const std::optional<UIKit::UITraitCollection>& traits);

} // namespace UIFont

// scaledFont(using:compatibleWith:): the font scaled by the curve's metrics for the traits.
UIKit::UIFontRef scaledFont(const UIKit::UIFontRef& font, LumoScalingStyle scalingStyle,
                            const std::optional<UIKit::UITraitCollection>& traits);

} // namespace LumoCore
