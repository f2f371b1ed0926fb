#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"

#include <memory>

namespace UIKit {

class CGContext;
class UIImage;

// The current drawing context of this thread: the top of the thread's context stack, which the
// image-context functions below, UIGraphicsPushContext and UIGraphicsImageRenderer push. Null when
// nothing is pushed, or when the top is an image context that could not be made.
CGContext* UIGraphicsGetCurrentContext();

// Makes `context` the current one until the matching pop. The caller keeps it alive meanwhile.
void UIGraphicsPushContext(CGContext& context);
// Pops a pushed context; does nothing when the top was not pushed by UIGraphicsPushContext.
void UIGraphicsPopContext();

// Pushes a new bitmap context of `size` points. A scale of 0 (or less) means the main screen's
// scale. When the size is empty, negative or not finite the stack still gets an entry, so that the
// matching end stays balanced, but there is no current context and no image.
void UIGraphicsBeginImageContextWithOptions(CoreGraphics::CGSize size, bool opaque, CoreGraphics::CGFloat scale);
// Not opaque, scale 1.
void UIGraphicsBeginImageContext(CoreGraphics::CGSize size);
// The current image context's bitmap as a new image at the context's scale; null when the top of
// the stack is not an image context or has no context.
std::shared_ptr<const UIImage> UIGraphicsGetImageFromCurrentImageContext();
// Pops the current image context; does nothing when the top of the stack is not one.
void UIGraphicsEndImageContext();

// Fills the rectangle with the current context's fill colour; nothing without a context.
void UIRectFill(const CoreGraphics::CGRect& rect);

} // namespace UIKit
