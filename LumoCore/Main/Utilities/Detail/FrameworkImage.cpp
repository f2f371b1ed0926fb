/*
 * Looks up a named image in the bundle from Bundle::framework(), returning null before any lookup
 * when there is no bundle.
 */
#include "LumoCore/Main/Utilities/Detail/FrameworkImage.hpp"

#include "LumoCore/Main/Utilities/Bundle.hpp"

namespace LumoCore::detail {

UIKit::UIImageRef frameworkImage(std::string_view assetName, const std::optional<UIKit::UITraitCollection>& traits) {
    const auto& bundle = Bundle::framework();
    if (!bundle) return nullptr;
    return UIKit::UIImage::fromNamed(assetName, bundle, traits);
}

} // namespace LumoCore::detail
