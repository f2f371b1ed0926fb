#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/Foundation/Values/AnyValue.hpp"
#include "Platform/UIKit/View/UIViewAnimationCurve.hpp"

namespace UIKit {
class UIView;
}

namespace TesselAppBase {

// Where the on-screen keyboard goes and how it animates there, read from a keyboard
// notification's user info.
struct KeyboardInfo {
    // The end frame, in screen coordinates.
    CoreGraphics::CGRect frame;
    // Seconds.
    double duration = 0;
    // Any integer, named or not (the keyboard uses 7).
    UIKit::UIViewAnimationCurve animationCurve = UIKit::UIViewAnimationCurve::linear;

    // Never fails: a missing or mistyped entry gives the zero frame, a duration of 0 or the linear
    // curve (3). The duration is any number; the curve an integer (a double only when whole).
    explicit KeyboardInfo(const Foundation::AnyValue::Dictionary& userInfo);

    // How far the keyboard reaches into the view from its bottom edge; 0 for the zero frame.
    CoreGraphics::CGFloat bottomInsetIn(const UIKit::UIView& view) const;
    // Whether the notification belongs to an interface rotation: the view's window is exactly as
    // wide as the frame's minimum y. False outside a window.
    bool isRotating(const UIKit::UIView& view) const;
};

} // namespace TesselAppBase
