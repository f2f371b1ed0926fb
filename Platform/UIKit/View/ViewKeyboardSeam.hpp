#pragma once

namespace UIKit {
class UIWindow;
}

// What the responder and window core tell the keyboard layer. The core calls these; the keyboard
// layer defines them (Keyboard/KeyboardSeam.cpp).
namespace UIKit::detail {

// The window's first responder changed (became, resigned, or was forced out), once the new one
// is in place.
void keyboardFirstResponderDidChange(UIWindow& window);
// The window's frame or bounds changed (a rotation is a new size).
void keyboardWindowFrameDidChange(UIWindow& window);

} // namespace UIKit::detail
