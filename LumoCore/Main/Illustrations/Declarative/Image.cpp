/*
 * Pairs the illustration's asset name with the framework bundle in a decorative image, so no label
 * is needed.
 */
#include "LumoCore/Main/Illustrations/Declarative/Image.hpp"

#include "LumoCore/Main/Utilities/Bundle.hpp"

namespace LumoCore {

DeclarativeUI::Image makeDecorativeImage(const LumoIllustration& illustration) {
    return DeclarativeUI::Image::decorative(illustration.assetName(), Bundle::framework());
}

} // namespace LumoCore
