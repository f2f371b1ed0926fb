/*
 * Turns a layer's current properties into AnimationValue objects by key name, so that animation
 * code can handle them without knowing their types. isAnimatableKey tells whether a key belongs to
 * the fixed list, and layerValue reads the value from the layer. Keys that layerValue doesn't
 * match itself go on to gradientValue, which answers only for gradient layers. The list and the
 * two chains of comparisons must name the same keys.
 */
#include "Platform/UIKit/Animation/Detail/LayerValues.hpp"

#include "Platform/UIKit/QuartzCore/CAGradientLayer.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"

#include <algorithm>
#include <array>

namespace UIKit::detail {

namespace {

// The size is written out, so raise it with each new key. A size larger than the list would leave
// empty names at the end, and isAnimatableKey would then accept an empty key.
constexpr std::array<std::string_view, 19> animatableKeys = {
    "position",    "bounds",       "anchorPoint",   "zPosition",    "transform",  "cornerRadius", "borderWidth",
    "borderColor", "backgroundColor", "opacity",    "shadowColor",  "shadowOffset", "shadowOpacity", "shadowRadius",
    "shadowPath",  "colors",       "locations",     "startPoint",   "endPoint",
};

AnimationValue gradientValue(const CALayer& layer, std::string_view key) {
    const auto* gradient = dynamic_cast<const CAGradientLayer*>(&layer);
    // The key list doesn't look at the layer's class, so "colors" counts as animatable on a plain
    // layer too; its value there is empty.
    if (!gradient) return {};
    if (key == "colors") return gradient->colors() ? AnimationValue(*gradient->colors()) : AnimationValue();
    if (key == "locations") return gradient->locations() ? AnimationValue(*gradient->locations()) : AnimationValue();
    if (key == "startPoint") return gradient->startPoint();
    if (key == "endPoint") return gradient->endPoint();
    return {};
}

} // namespace

bool isAnimatableKey(std::string_view key) {
    return std::find(animatableKeys.begin(), animatableKeys.end(), key) != animatableKeys.end();
}

AnimationValue layerValue(const CALayer& layer, std::string_view key) {
    if (key == "position") return layer.position();
    if (key == "bounds") return layer.bounds();
    if (key == "anchorPoint") return layer.anchorPoint();
    if (key == "zPosition") return layer.zPosition();
    if (key == "transform") return layer.affineTransform();
    if (key == "cornerRadius") return layer.cornerRadius();
    if (key == "borderWidth") return layer.borderWidth();
    if (key == "borderColor") return layer.borderColor();
    if (key == "backgroundColor") return layer.backgroundColor();
    // Widened to double, the type in which LayerPresentation::opacity() looks for it.
    if (key == "opacity") return static_cast<double>(layer.opacity());
    if (key == "shadowColor") return layer.shadowColor();
    if (key == "shadowOffset") return layer.shadowOffset();
    if (key == "shadowOpacity") return static_cast<double>(layer.shadowOpacity());
    if (key == "shadowRadius") return layer.shadowRadius();
    if (key == "shadowPath") return layer.shadowPath();
    return gradientValue(layer, key);
}

} // namespace UIKit::detail
