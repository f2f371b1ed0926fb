/*
 * Loads the preview pictures from the framework's own bundle, found through the library that holds
 * this code. A missing bundle or picture gives null, which previewRecipes leaves out.
 */
#include "TesselWidgetCore/SupportingFiles/Resource.hpp"

#include <string_view>

namespace TesselWidgetCore {

namespace {

UIKit::UIImageRef named(std::string_view name, const std::shared_ptr<Foundation::Bundle>& bundle,
                        const std::optional<UIKit::UITraitCollection>& traits) {
    // Without a bundle UIImage would look in the main bundle, which is not ours.
    if (!bundle) return nullptr;
    return UIKit::UIImage::fromNamed(name, bundle, traits);
}

} // namespace

const std::shared_ptr<Foundation::Bundle>& Resource::hostingBundle() {
    // Static, so that its address lies in this library's own image; an automatic variable would
    // lie on the stack and identify no library.
    static constexpr Class anchor{};
    // The search runs at the first call alone. A null result is kept as well, so a missing bundle
    // is not looked for again.
    static const auto bundle = Foundation::Bundle::forLibraryContaining(&anchor, TESSEL_BUNDLE_NAME);
    return bundle;
}

UIKit::UIImageRef Resource::Image::recipe_preview_01(const std::optional<UIKit::UITraitCollection>& traits) {
    return named("recipe_preview_01", hostingBundle(), traits);
}

UIKit::UIImageRef Resource::Image::recipe_preview_02(const std::optional<UIKit::UITraitCollection>& traits) {
    return named("recipe_preview_02", hostingBundle(), traits);
}

UIKit::UIImageRef Resource::Image::recipe_preview_03(const std::optional<UIKit::UITraitCollection>& traits) {
    return named("recipe_preview_03", hostingBundle(), traits);
}

UIKit::UIImageRef Resource::Image::recipe_preview_04(const std::optional<UIKit::UITraitCollection>& traits) {
    return named("recipe_preview_04", hostingBundle(), traits);
}

} // namespace TesselWidgetCore
