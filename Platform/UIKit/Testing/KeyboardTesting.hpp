#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/View/UIViewAnimationCurve.hpp"

#include <optional>

namespace UIKit {
class UIWindow;
}

// The on-screen keyboard over a window, as a person brings it up and puts it away. Each move
// posts the platform's notifications on the default centre: willChangeFrame and willShow (or
// willHide) at once, then didChangeFrame and didShow (or didHide) on the main queue once
// `duration` seconds have passed on the dispatch clock. Frames are in screen coordinates: the
// keyboard spans the window's width at its bottom edge and rests just below it when hidden.
// Main thread.
namespace UIKit::Testing {

struct KeyboardAnimation {
    double duration = 0.25;
    UIViewAnimationCurve curve = static_cast<UIViewAnimationCurve>(7);
};

// Shows the keyboard at `height`; again while shown, it changes height (the same notifications).
void showKeyboard(UIWindow& window, CoreGraphics::CGFloat height, KeyboardAnimation animation = {});
// Hides a shown keyboard; nothing when none is shown.
void hideKeyboard(UIWindow& window, KeyboardAnimation animation = {});

// The shown keyboard's frame, if one is shown.
std::optional<CoreGraphics::CGRect> keyboardFrame(const UIWindow& window);

} // namespace UIKit::Testing
