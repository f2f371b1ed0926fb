/*
 * Builds declarative images by pairing an icon's asset name with the framework bundle; the key
 * overload wraps its key in a text and goes through the text overload.
 */
#include "LumoCore/Main/Icons/Declarative/Image.hpp"

#include "LumoCore/Main/Utilities/Bundle.hpp"

namespace LumoCore {

DeclarativeUI::Image makeImage(const LumoIcon& icon, DeclarativeUI::Text label) {
    return DeclarativeUI::Image(icon.assetName(), Bundle::framework(), std::move(label));
}

DeclarativeUI::Image makeImage(const LumoIcon& icon, DeclarativeUI::LocalizedStringKey label) {
    return makeImage(icon, DeclarativeUI::Text(std::move(label), std::nullopt, nullptr));
}

DeclarativeUI::Image makeDecorativeImage(const LumoIcon& icon) {
    return DeclarativeUI::Image::decorative(icon.assetName(), Bundle::framework());
}

} // namespace LumoCore
