#pragma once

#include "Platform/UIKit/Color/CGColor.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"

namespace UIKit {

// UIColor(cgColor:): a fixed colour with the drawing colour's components. A pattern drawing colour
// keeps no image, so it gives a pattern colour without one, at the same alpha.
UIColorRef makeUIColor(const CGColor& color);

} // namespace UIKit
