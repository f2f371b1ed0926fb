#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/Keyboard/Detail/WindowKeyboard.hpp"
#include "Platform/UIKit/View/UIViewAnimationCurve.hpp"

#include <optional>

namespace UIKit {
class UIWindow;
}

// The on-screen keyboard over a window, moved directly: the same keyboard that a text input
// becoming first responder brings up, so a test may show it at a height of its own or read where
// a field put it. Each move posts the platform's notifications on the default centre:
// willChangeFrame and willShow (or willHide) at once, then didChangeFrame and didShow (or
// didHide) on the main queue once `duration` seconds have passed on the dispatch clock. Frames
// are in screen coordinates: the keyboard spans the window's width at its bottom edge and rests
// just below it when hidden. Main thread.
namespace UIKit::Testing {

struct KeyboardAnimation {
    double duration = detail::WindowKeyboard::standardDuration;
    UIViewAnimationCurve curve = detail::WindowKeyboard::standardCurve;
};

// Shows the keyboard at `height`; again while shown, it changes height (the same notifications),
// and at the height it has already, nothing is posted.
void showKeyboard(UIWindow& window, CoreGraphics::CGFloat height, KeyboardAnimation animation = {});
// Hides a shown keyboard (the first responder stays); nothing when none is shown.
void hideKeyboard(UIWindow& window, KeyboardAnimation animation = {});

// The shown keyboard's frame, if one is shown.
std::optional<CoreGraphics::CGRect> keyboardFrame(const UIWindow& window);

} // namespace UIKit::Testing
