/*
 * Keeps the contexts being drawn into as entries of GraphicsContextStack, the last entry being the
 * current one. An entry holds its kind, a context pointer and, for an image context, the owning
 * pointer as well, so ending an image context releases its bitmap while popping a pushed one
 * leaves the context to its caller. Begin and end, like push and pop, have to nest: when the top
 * entry is of the other kind, the call leaves the stack as it is.
 */
#include "Platform/UIKit/Drawing/UIGraphics.hpp"

#include "Platform/UIKit/Drawing/CGContext.hpp"
#include "Platform/UIKit/Drawing/Detail/GraphicsContextStack.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "Platform/UIKit/Geometry/UIScreen.hpp"

namespace UIKit {

using Stack = detail::GraphicsContextStack;

CGContext* UIGraphicsGetCurrentContext() {
    const auto& stack = Stack::entries();
    return stack.empty() ? nullptr : stack.back().context;
}

void UIGraphicsPushContext(CGContext& context) { Stack::entries().push_back({Stack::Kind::pushed, &context, nullptr}); }

void UIGraphicsPopContext() {
    auto& stack = Stack::entries();
    if (!stack.empty() && stack.back().kind == Stack::Kind::pushed) stack.pop_back();
}

void UIGraphicsBeginImageContextWithOptions(CoreGraphics::CGSize size, bool opaque, CoreGraphics::CGFloat scale) {
    // Written as a negated test so that a NaN scale also takes the screen's.
    if (!(scale > 0)) scale = UIScreen::main().scale();
    std::unique_ptr<CGContext> context = CGContext::makeBitmap(size, scale, opaque);
    // Read before the move below empties the owner.
    CGContext* current = context.get();
    Stack::entries().push_back({Stack::Kind::imageContext, current, std::move(context)});
}

void UIGraphicsBeginImageContext(CoreGraphics::CGSize size) { UIGraphicsBeginImageContextWithOptions(size, false, 1); }

std::shared_ptr<const UIImage> UIGraphicsGetImageFromCurrentImageContext() {
    const auto& stack = Stack::entries();
    if (stack.empty() || stack.back().kind != Stack::Kind::imageContext || !stack.back().context) return nullptr;
    const CGContext& context = *stack.back().context;
    return UIImage::make(context.makeImage(), context.scale());
}

void UIGraphicsEndImageContext() {
    auto& stack = Stack::entries();
    if (!stack.empty() && stack.back().kind == Stack::Kind::imageContext) stack.pop_back();
}

void UIRectFill(const CoreGraphics::CGRect& rect) {
    if (CGContext* context = UIGraphicsGetCurrentContext()) context->fill(rect);
}

} // namespace UIKit
