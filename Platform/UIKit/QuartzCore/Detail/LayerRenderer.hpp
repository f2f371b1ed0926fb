#pragma once

#include "Platform/UIKit/QuartzCore/Detail/LayerLook.hpp"

namespace UIKit {
class CALayer;
class CGContext;
} // namespace UIKit

namespace UIKit::detail {

// Draws a layer tree into a context, as the compositor would show it: per layer, unless hidden,
// its background (rounded by the corner radius), a gradient layer's gradient, its own content
// (CALayer::draw), its sublayers (by zPosition, then in order; each placed by position, anchor
// point, transform and bounds origin), then its border on top; masksToBounds clips the gradient,
// the content and the sublayers to the rounded bounds, and opacity applies to the layer with
// everything in it. Shadows are not drawn.
class LayerRenderer {
public:
    // What each layer is drawn with: its model values, or what it shows at this moment.
    using Reader = LayerLook (*)(const CALayer&);

    // In the layer's own coordinates: a point of its bounds lands on the same point of the context.
    static void render(const CALayer& layer, CGContext& context, Reader read = &LayerLook::model);
};

} // namespace UIKit::detail
