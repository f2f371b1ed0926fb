/*
 * Lets a layer's view draw itself, with the context pushed for UIKit drawing and the view's traits
 * current on the thread.
 */
#include "Platform/UIKit/QuartzCore/LayerDrawing.hpp"

#include "Platform/UIKit/Drawing/UIGraphics.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/View/UIView.hpp"

namespace UIKit::detail {

void drawDelegateView(const CALayer& layer, CGContext& context) {
    UIView* view = layer.delegateView();
    if (!view) return;
    struct Pop {
        ~Pop() { UIGraphicsPopContext(); }
    };
    UIGraphicsPushContext(context);
    // Created after the push, so the pop matches it even if draw throws.
    const Pop pop;
    view->traitCollection().performAsCurrent([&] { view->draw(view->bounds()); });
}

} // namespace UIKit::detail
