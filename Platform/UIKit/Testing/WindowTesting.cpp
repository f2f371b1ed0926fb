/*
 * Changes a window's frame and its environment values through the window's own setters.
 */
#include "Platform/UIKit/Testing/WindowTesting.hpp"

#include "Platform/UIKit/View/UIWindow.hpp"

namespace UIKit::Testing {

void setSize(UIWindow& window, CoreGraphics::CGSize size) {
    const CoreGraphics::CGRect frame = window.frame();
    window.setFrame({frame.origin, size});
}

void setFrame(UIWindow& window, const CoreGraphics::CGRect& frame) { window.setFrame(frame); }

void setTraits(UIWindow& window, const UITraitCollection& traits) {
    // Later collections win in the merge, so the given traits come last; the result becomes the
    // base for the next call, and changes accumulate.
    window.setEnvironmentTraits(UITraitCollection::traitsFrom({window.environmentTraits(), traits}));
}

void setSafeAreaInsets(UIWindow& window, const UIEdgeInsets& insets) { window.setEnvironmentSafeAreaInsets(insets); }

} // namespace UIKit::Testing
