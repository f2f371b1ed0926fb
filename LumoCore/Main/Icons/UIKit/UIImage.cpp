/*
 * Passes the icon's asset name and the optional traits unchanged to the image lookup shared within
 * the framework.
 */
#include "LumoCore/Main/Icons/UIKit/UIImage.hpp"

#include "LumoCore/Main/Utilities/Detail/FrameworkImage.hpp"

namespace LumoCore {

UIKit::UIImageRef makeUIImage(const LumoIcon& icon, const std::optional<UIKit::UITraitCollection>& traits) {
    return detail::frameworkImage(icon.assetName(), traits);
}

} // namespace LumoCore
