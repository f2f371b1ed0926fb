/*
 * Draws a view's layer tree into an image through the layer renderer, with a look function that
 * supplies each layer's shown state.
 */
#include "Platform/UIKit/Testing/Snapshot.hpp"

#include "Platform/UIKit/Drawing/CGContext.hpp"
#include "Platform/UIKit/Drawing/UIGraphicsImageRenderer.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/QuartzCore/Detail/LayerRenderer.hpp"
#include "Platform/UIKit/Testing/Detail/ShownLayerLook.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

namespace UIKit::Testing {

UIImageRef snapshot(UIView& view, CoreGraphics::CGFloat scale) {
    // Pending layout would otherwise leave stale frames in the picture and a stale bounds size for
    // the bitmap. A view without a window is drawn as it stands.
    if (const std::shared_ptr<UIWindow> window = view.window()) window->layoutIfNeeded();
    UIGraphicsImageRendererFormat format = UIGraphicsImageRendererFormat::preferred();
    format.scale = scale;
    const UIGraphicsImageRenderer renderer(view.bounds(), format);
    return renderer.image([&](UIGraphicsImageRendererContext& context) {
        UIKit::detail::LayerRenderer::render(view.layer(), context.cgContext(), &detail::shownLayerLook);
    });
}

} // namespace UIKit::Testing
