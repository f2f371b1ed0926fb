/*
 * Turns LumoColor tokens into UIKit colours. The general overload looks at the token's storage and
 * hands it to the static or the dynamic overload; the dynamic one builds a provider that later
 * selects a variant and converts it through the static overload.
 */
#include "LumoCore/Main/Color/UIKit/UIColor.hpp"

#include "Platform/Foundation/System/ProcessInfo.hpp"

#include <string>

namespace LumoCore {

namespace {

// Returns a reference into the given colour, so the colour must outlive the result. Style is
// tested first, then contrast.
const LumoColor::StaticColor& variant(const LumoColor::DynamicColor& color, const UIKit::UITraitCollection& traits) {
    const bool high = traits.accessibilityContrast == UIKit::UIAccessibilityContrast::high;
    if (traits.userInterfaceStyle == UIKit::UIUserInterfaceStyle::dark)
        return high ? color.highContrastDark : color.regularDark;
    return high ? color.highContrastLight : color.regularLight;
}

// The identity UIKit compares dynamic colours by: the four variants.
std::string token(const LumoColor::DynamicColor& color) {
    std::string text;
    // Room for nine characters per variant; a longer description would merely make the string
    // grow.
    text.reserve(36);
    for (const auto* part : {&color.regularLight, &color.highContrastLight, &color.regularDark, &color.highContrastDark})
        text += part->description();
    return text;
}

} // namespace

UIKit::UIColorRef makeUIColor(const LumoColor& color) {
    const auto& storage = color.storage();
    return storage.isStatic() ? makeUIColor(storage.asStatic()) : makeUIColor(storage.asDynamic());
}

UIKit::UIColorRef makeUIColor(const LumoColor::StaticColor& color) {
    return UIKit::UIColor::make(CoreGraphics::CGFloat(color.red()) / 255.0, CoreGraphics::CGFloat(color.green()) / 255.0,
                                CoreGraphics::CGFloat(color.blue()) / 255.0,
                                CoreGraphics::CGFloat(color.alpha()) / 255.0);
}

UIKit::UIColorRef makeUIColor(const LumoColor::DynamicColor& color) {
    if (!Foundation::ProcessInfo::processInfo().isOperatingSystemAtLeast({13, 0, 0}))
        return makeUIColor(color.regularLight);
    // The lambda captures the colour by value because the provider can run after this call has
    // returned.
    return UIKit::UIColor::dynamic(
        [color](const UIKit::UITraitCollection& traits) { return makeUIColor(variant(color, traits)); }, token(color));
}

} // namespace LumoCore
