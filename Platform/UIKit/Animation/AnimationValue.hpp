#pragma once

#include "Platform/CoreGraphics/CGAffineTransform.hpp"
#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Color/CGColor.hpp"

#include <memory>
#include <variant>
#include <vector>

namespace UIKit {

class UIBezierPath;

// The value of an animatable layer property, as an animation's from and to values hold it:
// numbers (opacity, radii, widths, zPosition), points, sizes, rectangles, transforms, a colour
// (none is a null reference), a gradient's colours or locations, a shadow path. std::monostate
// stands for an absent gradient list and for a key that is not animatable.
using AnimationValue = std::variant<std::monostate, double, CoreGraphics::CGPoint, CoreGraphics::CGSize,
                                    CoreGraphics::CGRect, CoreGraphics::CGAffineTransform, CGColorRef,
                                    std::vector<CGColorRef>, std::vector<double>, std::shared_ptr<const UIBezierPath>>;

} // namespace UIKit
