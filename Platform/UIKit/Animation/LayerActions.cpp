/*
 * Passes a layer's notice of a change to a key on to AnimationContext, unfiltered.
 */
#include "Platform/UIKit/QuartzCore/LayerActions.hpp"

#include "Platform/UIKit/Animation/Detail/AnimationContext.hpp"

namespace UIKit::detail {

void layerWillChange(CALayer& layer, std::string_view key) { AnimationContext::willChange(layer, key); }

} // namespace UIKit::detail
