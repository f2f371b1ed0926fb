/*
 * Builds the look of a layer in two passes: the model's values first, then the presented ones
 * written over them. Fields not overwritten here keep their model value.
 */
#include "Platform/UIKit/Testing/Detail/ShownLayerLook.hpp"

#include "Platform/UIKit/Animation/LayerPresentation.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"

#include <string_view>
#include <variant>

namespace UIKit::Testing::detail {

namespace {

template <class T>
void take(const LayerPresentation& shown, std::string_view key, T& field) {
    // The key's value is written only when it holds exactly the field's type; otherwise the field
    // keeps what the model gave it.
    const AnimationValue value = shown.value(key);
    if (const T* held = std::get_if<T>(&value)) field = *held;
}

} // namespace

UIKit::detail::LayerLook shownLayerLook(const CALayer& layer) {
    UIKit::detail::LayerLook look = UIKit::detail::LayerLook::model(layer);
    const LayerPresentation shown(layer);
    look.bounds = shown.bounds();
    look.position = shown.position();
    look.anchorPoint = shown.anchorPoint();
    look.transform = shown.transform();
    look.opacity = shown.opacity();
    look.backgroundColor = shown.backgroundColor();
    take(shown, "zPosition", look.zPosition);
    take(shown, "cornerRadius", look.cornerRadius);
    take(shown, "borderWidth", look.borderWidth);
    take(shown, "borderColor", look.borderColor);
    // Gradient values are read only when the model look has gradient colours, which also makes the
    // dereference below valid.
    if (look.gradientColors) {
        take(shown, "colors", *look.gradientColors);
        const AnimationValue locations = shown.value("locations");
        // Locations are assigned from the vector directly, because take() asks for the field's own
        // declared type.
        if (const auto* held = std::get_if<std::vector<double>>(&locations)) look.gradientLocations = *held;
        take(shown, "startPoint", look.gradientStart);
        take(shown, "endPoint", look.gradientEnd);
    }
    return look;
}

} // namespace UIKit::Testing::detail
