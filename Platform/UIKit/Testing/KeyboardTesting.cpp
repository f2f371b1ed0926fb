/*
 * Hands each request to detail::WindowKeyboard, splitting the animation into duration and curve,
 * and keeps no keyboard state here.
 */
#include "Platform/UIKit/Testing/KeyboardTesting.hpp"

#include "Platform/UIKit/Keyboard/Detail/WindowKeyboard.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

namespace UIKit::Testing {

void showKeyboard(UIWindow& window, CoreGraphics::CGFloat height, KeyboardAnimation animation) {
    detail::WindowKeyboard::show(window, height, animation.duration, animation.curve);
}

void hideKeyboard(UIWindow& window, KeyboardAnimation animation) {
    detail::WindowKeyboard::hide(window, animation.duration, animation.curve);
}

// The frame is asked for afresh on each call, so an earlier result does not follow the keyboard.
std::optional<CoreGraphics::CGRect> keyboardFrame(const UIWindow& window) { return detail::WindowKeyboard::frame(window); }

} // namespace UIKit::Testing
