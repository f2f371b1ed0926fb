/*
 * Copies a layer's own property values into a LayerLook for rendering, without consulting its
 * running animations. The scalar and geometry fields are held by value, so later changes to the
 * layer do not reach a look already taken.
 */
#include "Platform/UIKit/QuartzCore/Detail/LayerLook.hpp"

#include "Platform/UIKit/QuartzCore/CAGradientLayer.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"

namespace UIKit::detail {

LayerLook LayerLook::model(const CALayer& layer) {
    LayerLook look;
    look.bounds = layer.bounds();
    look.position = layer.position();
    look.anchorPoint = layer.anchorPoint();
    look.transform = layer.affineTransform();
    look.zPosition = layer.zPosition();
    look.opacity = layer.opacity();
    look.hidden = layer.isHidden();
    look.masksToBounds = layer.masksToBounds();
    look.backgroundColor = layer.backgroundColor();
    look.cornerRadius = layer.cornerRadius();
    look.borderWidth = layer.borderWidth();
    look.borderColor = layer.borderColor();
    // The pointer form of the cast gives null for other layers, whose gradient fields then keep
    // their defaults, with colours and locations absent.
    if (const auto* gradient = dynamic_cast<const CAGradientLayer*>(&layer)) {
        look.gradientColors = gradient->colors();
        look.gradientLocations = gradient->locations();
        look.gradientStart = gradient->startPoint();
        look.gradientEnd = gradient->endPoint();
    }
    return look;
}

} // namespace UIKit::detail
