#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

namespace UIKit::detail {

// The system keyboard's height in points, with its suggestion bar, over a window of this size
// (the window stands for its screen). One fixed height per kind of device and orientation:
//
//                      portrait   landscape (wider than high)
//     phone              336        209
//     tablet             320        398
//
// A tablet is a window regular in both size classes; anything else is a phone. The phone heights
// include the 34-point (portrait) and 21-point (landscape) home-indicator strip, since the
// keyboard's frame reaches the screen's bottom edge.
CoreGraphics::CGFloat keyboardHeight(const UITraitCollection& traits, CoreGraphics::CGSize windowSize);

} // namespace UIKit::detail
