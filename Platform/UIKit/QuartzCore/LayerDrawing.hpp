#pragma once

namespace UIKit {
class CALayer;
class CGContext;
} // namespace UIKit

namespace UIKit::detail {

// Has the view whose layer this is draw itself into the context (its draw(rect) over its bounds),
// as the layer's delegate does when the layer draws. The view layer supplies it.
void drawDelegateView(const CALayer& layer, CGContext& context);

} // namespace UIKit::detail
