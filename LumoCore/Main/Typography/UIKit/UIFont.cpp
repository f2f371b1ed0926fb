/*
 * Builds fonts from text styles in two steps: an unscaled font at the style's base size, then
 * scaling by the metrics of its scaling style. The configuration's font preference picks the
 * system or the custom branch on each call, and lineHeight() measures the finished scaled font, so
 * it follows the same choices.
 */
#include "LumoCore/Main/Typography/UIKit/UIFont.hpp"

#include "LumoCore/Main/LumoConfiguration.hpp"
#include "LumoCore/Main/Typography/Fonts/FontController.hpp"
#include "LumoCore/Main/Typography/UIKit/UIFontMetrics.hpp"
#include "Platform/Base/Error.hpp"
#include "Platform/UIKit/Fonts/UIFontDescriptor.hpp"

#include <exception>
#include <vector>

namespace LumoCore {

namespace {

constexpr const char* customFamily = "Noto Sans";

UIKit::UIFontRef customFont(CoreGraphics::CGFloat size, LumoWeight weight, LumoWeight accessibilityWeight) {
    // Loading comes before the descriptor names the family, so that the bundled files can be found
    // by that name. An exception of a type other than Base::Error passes through to the caller.
    try {
        FontController::shared()->loadAvailableFontsIfNeeded();
    } catch (const Base::Error&) {
        // The family is asked for by name all the same; the registry falls back as for any family.
    }
    const LumoWeight chosen = LumoConfiguration::isBoldTextEnabled() ? accessibilityWeight : weight;
    UIKit::UIFontDescriptor descriptor({
        .family = customFamily,
        .size = size,
        .traits = UIKit::UIFontDescriptorTraits{.weight = chosen.uikitValue()},
        .cascadeList = std::vector<UIKit::UIFontDescriptor>{},
    });
    // Size 0 keeps the descriptor's size.
    return UIKit::UIFont::make(descriptor, 0);
}

} // namespace

namespace UIFont {

UIKit::UIFontRef lumoFont(const LumoTextStyle& textStyle, const std::optional<UIKit::UITraitCollection>& traits) {
    // Three arguments select the size overload, so this does not recurse. The base size goes in
    // unscaled because scaledFont() applies the curve once, below.
    auto font = lumoFont(textStyle.baseSize(), textStyle.weight(), textStyle.accessibilityWeight());
    return scaledFont(font, textStyle.scalingStyle(), traits);
}

UIKit::UIFontRef lumoFont(CoreGraphics::CGFloat size, LumoWeight weight, LumoWeight accessibilityWeight) {
    // The system branch passes on weight alone; accessibilityWeight plays no part in it.
    if (LumoConfiguration::fontPreference() == LumoConfiguration::FontPreference::system)
        return UIKit::UIFont::systemFont(size, weight.uikitValue());
    return customFont(size, weight, accessibilityWeight);
}

CoreGraphics::CGFloat lineHeight(const LumoTextStyle& textStyle,
                                 const std::optional<UIKit::UITraitCollection>& traits) {
    return lumoFont(textStyle, traits)->lineHeight();
}

} // namespace UIFont

UIKit::UIFontRef scaledFont(const UIKit::UIFontRef& font, LumoScalingStyle scalingStyle,
                            const std::optional<UIKit::UITraitCollection>& traits) {
    return makeUIFontMetrics(scalingStyle).scaledFont(font, traits);
}

} // namespace LumoCore
