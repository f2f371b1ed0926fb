#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/Drawing/UIGraphicsImageRendererFormat.hpp"

#include <memory>

namespace UIKit {

class CGContext;
class UIImage;

// What a UIGraphicsImageRenderer hands its drawing actions: the context they draw into (also the
// current context while they run) and a few conveniences. Valid only during the actions.
class UIGraphicsImageRendererContext {
public:
    UIGraphicsImageRendererContext(CGContext& context, UIGraphicsImageRendererFormat format)
        : context_(context), format_(format) {}
    UIGraphicsImageRendererContext(const UIGraphicsImageRendererContext&) = delete;
    UIGraphicsImageRendererContext& operator=(const UIGraphicsImageRendererContext&) = delete;

    CGContext& cgContext() const { return context_; }
    // The renderer's format, its scale resolved (never 0).
    const UIGraphicsImageRendererFormat& format() const { return format_; }
    // The drawing so far.
    std::shared_ptr<const UIImage> currentImage() const;

    // With the context's current colours.
    void fill(const CoreGraphics::CGRect& rect) const;
    void stroke(const CoreGraphics::CGRect& rect) const;
    void clip(const CoreGraphics::CGRect& rect) const;

private:
    CGContext& context_;
    UIGraphicsImageRendererFormat format_;
};

} // namespace UIKit
