#pragma once

#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Text/NSStringDrawingOptions.hpp"

#include <cstddef>

namespace UIKit {
class CGContext;
class NSAttributedString;
} // namespace UIKit

namespace UIKit::detail {

// Lays attributed text out in lines with HarfBuzz, for measuring and for drawing with Cairo.
class TextLayout {
public:
    static CoreGraphics::CGRect boundingRect(const NSAttributedString& text, CoreGraphics::CGSize size,
                                             NSStringDrawingOptions options);
    // The same, counting only the first `maximumNumberOfLines` lines (0: all), as a label with a
    // line limit shows them.
    static CoreGraphics::CGRect boundingRect(const NSAttributedString& text, CoreGraphics::CGSize size,
                                             NSStringDrawingOptions options, std::size_t maximumNumberOfLines);
    static void draw(const NSAttributedString& text, CoreGraphics::CGPoint point, CGContext& context);
};

} // namespace UIKit::detail
