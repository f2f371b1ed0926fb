#pragma once

namespace UIKit {
class CALayer;
class CGContext;
} // namespace UIKit

namespace UIKit::detail {

// Draws a layer tree into a context, as the compositor would show it: per layer, unless hidden,
// its background (rounded by the corner radius), its own content (CALayer::draw), its sublayers
// (by zPosition, then in order; each placed by position, anchor point, transform and bounds
// origin), then its border on top; masksToBounds clips the content and sublayers to the rounded
// bounds, and opacity applies to the layer with everything in it. Shadows are not drawn.
class LayerRenderer {
public:
    // In the layer's own coordinates: a point of its bounds lands on the same point of the context.
    static void render(const CALayer& layer, CGContext& context);
};

} // namespace UIKit::detail
