/*
 * Runs drawing actions against a new bitmap and returns the result as an image. The scale is
 * resolved once in image(), so the bitmap, the format shown to the actions and the finished image
 * agree.
 */
#include "Platform/UIKit/Drawing/UIGraphicsImageRenderer.hpp"

#include "Platform/UIKit/Drawing/CGContext.hpp"
#include "Platform/UIKit/Drawing/Detail/GraphicsContextStack.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "Platform/UIKit/Geometry/UIScreen.hpp"

namespace UIKit {

UIGraphicsImageRenderer::UIGraphicsImageRenderer(CoreGraphics::CGSize size, UIGraphicsImageRendererFormat format)
    : UIGraphicsImageRenderer(CoreGraphics::CGRect{{0, 0}, size}, format) {}

UIGraphicsImageRenderer::UIGraphicsImageRenderer(CoreGraphics::CGRect bounds, UIGraphicsImageRendererFormat format)
    : bounds_(bounds.standardized()), format_(format) {}

std::shared_ptr<const UIImage> UIGraphicsImageRenderer::image(const DrawingActions& actions) const {
    const CoreGraphics::CGFloat scale = format_.scale > 0 ? format_.scale : UIScreen::main().scale();
    std::unique_ptr<CGContext> context =
        bounds_.isNull() ? nullptr : CGContext::makeBitmap(bounds_.size, scale, format_.opaque);
    if (!context) return UIImage::make();
    // With bounds starting at (10, 20), the user point (10, 20) lands on the bitmap's (0, 0).
    context->translateBy(-bounds_.origin.x, -bounds_.origin.y);
    {
        // The inner block ends the scope, and so the time as current context, before the image is
        // made.
        detail::GraphicsContextStack::RendererScope scope(*context);
        UIGraphicsImageRendererContext rendererContext(*context, {scale, format_.opaque});
        if (actions) actions(rendererContext);
    }
    return UIImage::make(context->makeImage(), scale);
}

} // namespace UIKit
