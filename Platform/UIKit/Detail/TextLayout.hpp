#pragma once

#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/NSStringDrawingOptions.hpp"

namespace UIKit {
class CGContext;
class NSAttributedString;
} // namespace UIKit

namespace UIKit::Detail {

// Lays attributed text out in lines with HarfBuzz, for measuring and for drawing with Cairo.
class TextLayout {
public:
    static CoreGraphics::CGRect boundingRect(const NSAttributedString& text, CoreGraphics::CGSize size,
                                             NSStringDrawingOptions options);
    static void draw(const NSAttributedString& text, CoreGraphics::CGPoint point, CGContext& context);
};

} // namespace UIKit::Detail
