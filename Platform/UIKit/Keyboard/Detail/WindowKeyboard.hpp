#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/View/UIViewAnimationCurve.hpp"

#include <optional>

namespace UIKit {
class UIWindow;
}

namespace UIKit::detail {

// The on-screen keyboard of each window: one state per window, moved by the window's first
// responder and by the test hooks alike. Every move posts the platform's notifications on the
// default centre: willChangeFrame and willShow (or willHide) at once, then didChangeFrame and
// didShow (or didHide) on the main queue once the animation's duration has passed on the
// dispatch clock. Frames are in screen coordinates: the keyboard spans the window's width at its
// bottom edge (the window stands for its screen) and rests just below it when down. Main thread.
class WindowKeyboard {
public:
    static constexpr double standardDuration = 0.25;
    static constexpr UIViewAnimationCurve standardCurve = static_cast<UIViewAnimationCurve>(7);

    // The frame of the keyboard that is up, if one is.
    static std::optional<CoreGraphics::CGRect> frame(const UIWindow& window);

    // Brings the keyboard up at `height` (the standard height for the window without one), or
    // moves it there from where it is. Nothing when it is up at that frame already.
    static void show(UIWindow& window, std::optional<CoreGraphics::CGFloat> height, double duration,
                     UIViewAnimationCurve curve);
    // Sends the keyboard that is up down; nothing when none is.
    static void hide(UIWindow& window, double duration, UIViewAnimationCurve curve);

    // The keyboard follows the window's first responder: up for one that takes text while the
    // window is key, down otherwise. (One input taking over from another is a single change, so
    // it moves nothing.)
    static void followFirstResponder(UIWindow& window);
    // A keyboard that is up moves to the new bottom edge and width, at the height for the new
    // size, along with the window's size transition.
    static void windowFrameDidChange(UIWindow& window);
};

} // namespace UIKit::detail
