/*
 * Passes the two keyboard hooks, first responder and window frame changes, straight on to
 * WindowKeyboard, with no state of its own.
 */
#include "Platform/UIKit/View/ViewKeyboardSeam.hpp"

#include "Platform/UIKit/Keyboard/Detail/WindowKeyboard.hpp"

namespace UIKit::detail {

void keyboardFirstResponderDidChange(UIWindow& window) { WindowKeyboard::followFirstResponder(window); }

void keyboardWindowFrameDidChange(UIWindow& window) { WindowKeyboard::windowFrameDidChange(window); }

} // namespace UIKit::detail
