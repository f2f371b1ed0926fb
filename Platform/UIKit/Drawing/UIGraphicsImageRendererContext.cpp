/*
 * Forwards the conveniences offered to drawing actions to the one borrowed CGContext, so they
 * share its colours, transform and clip with direct calls; currentImage() carries over that
 * context's scale too.
 */
#include "Platform/UIKit/Drawing/UIGraphicsImageRendererContext.hpp"

#include "Platform/UIKit/Drawing/CGContext.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

namespace UIKit {

std::shared_ptr<const UIImage> UIGraphicsImageRendererContext::currentImage() const {
    return UIImage::make(context_.makeImage(), context_.scale());
}

void UIGraphicsImageRendererContext::fill(const CoreGraphics::CGRect& rect) const { context_.fill(rect); }
void UIGraphicsImageRendererContext::stroke(const CoreGraphics::CGRect& rect) const { context_.stroke(rect); }
void UIGraphicsImageRendererContext::clip(const CoreGraphics::CGRect& rect) const { context_.clip(rect); }

} // namespace UIKit
