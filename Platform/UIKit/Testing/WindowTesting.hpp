#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Geometry/UIEdgeInsets.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

namespace UIKit {
class UIWindow;
}

// A test's hand on a window's environment: its size (a rotation is a new size), its traits and
// its safe-area insets.
namespace UIKit::Testing {

// The window's frame size, its origin kept.
void setSize(UIWindow& window, CoreGraphics::CGSize size);
void setFrame(UIWindow& window, const CoreGraphics::CGRect& frame);
// Every trait the collection specifies replaces the window's; unspecified ones stay.
void setTraits(UIWindow& window, const UITraitCollection& traits);
void setSafeAreaInsets(UIWindow& window, const UIEdgeInsets& insets);

} // namespace UIKit::Testing
