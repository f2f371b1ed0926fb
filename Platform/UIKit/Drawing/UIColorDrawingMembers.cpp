// A colour sets itself on the current drawing context; defined here so colours stay below drawing.
#include "Platform/UIKit/Color/UIColor.hpp"

#include "Platform/UIKit/Drawing/CGContext.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"

namespace UIKit {

void UIColor::setFill() const {
    if (CGContext* context = UIGraphicsGetCurrentContext()) context->setFillColor(*this);
}

void UIColor::setStroke() const {
    if (CGContext* context = UIGraphicsGetCurrentContext()) context->setStrokeColor(*this);
}

void UIColor::set() const {
    setFill();
    setStroke();
}

} // namespace UIKit
