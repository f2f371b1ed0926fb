#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"

namespace AVFoundation {

// AVMakeRect(aspectRatio:insideRect:): the largest rectangle with the aspect ratio of `aspectRatio`
// that fits in the (standardized) bounding rectangle, centred in it. An aspect ratio without area
// (a zero, negative or non-finite side) or a null bounding rectangle gives a rectangle of zero
// size at the bounding rectangle's centre (the zero rectangle for a null one).
CoreGraphics::CGRect AVMakeRect(CoreGraphics::CGSize aspectRatio, const CoreGraphics::CGRect& boundingRect);

} // namespace AVFoundation
