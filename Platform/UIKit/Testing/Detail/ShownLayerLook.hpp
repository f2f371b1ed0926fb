#pragma once

#include "Platform/UIKit/QuartzCore/Detail/LayerLook.hpp"

namespace UIKit {
class CALayer;
}

namespace UIKit::Testing::detail {

// What the layer shows at this moment (LayerPresentation): each value an animation in flight is
// changing at its current point, the model's elsewhere. The renderer's reader for what a person sees.
UIKit::detail::LayerLook shownLayerLook(const CALayer& layer);

} // namespace UIKit::Testing::detail
