/*
 * Answers with one of four fixed heights after two tests, tablet and landscape; a square window
 * counts as portrait, since only a strictly greater width makes it landscape.
 */
#include "Platform/UIKit/Keyboard/Detail/KeyboardHeight.hpp"

namespace UIKit::detail {

CoreGraphics::CGFloat keyboardHeight(const UITraitCollection& traits, CoreGraphics::CGSize windowSize) {
    const bool tablet = traits.horizontalSizeClass == UIUserInterfaceSizeClass::regular &&
                        traits.verticalSizeClass == UIUserInterfaceSizeClass::regular;
    const bool landscape = windowSize.width > windowSize.height;
    if (tablet) return landscape ? 398 : 320;
    return landscape ? 209 : 336;
}

} // namespace UIKit::detail
