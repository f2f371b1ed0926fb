#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Drawing/UIGraphicsImageRendererContext.hpp"
#include "Platform/UIKit/Drawing/UIGraphicsImageRendererFormat.hpp"

#include <functional>
#include <memory>

namespace UIKit {

class UIImage;

// Makes images by drawing: each image(actions) call gives the actions a fresh bitmap of the
// renderer's bounds, pushed as the current context while they run, and returns what they drew.
class UIGraphicsImageRenderer {
public:
    using DrawingActions = std::function<void(UIGraphicsImageRendererContext&)>;

    // The default format: the main screen's scale, transparent.
    explicit UIGraphicsImageRenderer(CoreGraphics::CGSize size,
                                     UIGraphicsImageRendererFormat format = UIGraphicsImageRendererFormat::preferred());
    // The bounds' origin is the user-space point drawn at the bitmap's top-left corner.
    explicit UIGraphicsImageRenderer(CoreGraphics::CGRect bounds,
                                     UIGraphicsImageRendererFormat format = UIGraphicsImageRendererFormat::preferred());

    const UIGraphicsImageRendererFormat& format() const { return format_; }
    const CoreGraphics::CGRect& bounds() const { return bounds_; }

    // The image at the format's scale. When no bitmap can be made (an empty, negative or
    // non-finite size, or one too large) the actions are not run and the result is the empty
    // image. The context is popped even when the actions throw.
    std::shared_ptr<const UIImage> image(const DrawingActions& actions) const;

private:
    CoreGraphics::CGRect bounds_;
    UIGraphicsImageRendererFormat format_;
};

} // namespace UIKit
