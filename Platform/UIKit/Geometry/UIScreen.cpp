/*
 * Holds the process-wide screen and guards its bounds with a mutex, so a reader cannot see a
 * half-written rectangle.
 */
#include "Platform/UIKit/Geometry/UIScreen.hpp"

namespace UIKit {

UIScreen& UIScreen::main() {
    static UIScreen screen;
    return screen;
}

CoreGraphics::CGRect UIScreen::bounds() const {
    const std::lock_guard lock(boundsMutex_);
    return bounds_;
}

void UIScreen::setBounds(const CoreGraphics::CGRect& bounds) {
    const std::lock_guard lock(boundsMutex_);
    bounds_ = bounds;
}

} // namespace UIKit
