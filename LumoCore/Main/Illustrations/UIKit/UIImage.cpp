/*
 * Builds a UIKit image by passing an illustration's asset name and the traits on to
 * detail::frameworkImage, whose result is returned unchanged.
 */
#include "LumoCore/Main/Illustrations/UIKit/UIImage.hpp"

#include "LumoCore/Main/Utilities/Detail/FrameworkImage.hpp"

namespace LumoCore {

UIKit::UIImageRef makeUIImage(const LumoIllustration& illustration,
                              const std::optional<UIKit::UITraitCollection>& traits) {
    return detail::frameworkImage(illustration.assetName(), traits);
}

} // namespace LumoCore
