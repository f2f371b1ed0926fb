#pragma once

#include "Platform/CoreGraphics/CGPoint.hpp"

namespace Dispatch::Testing {
class ManualClock;
}

namespace UIKit {
class UIScrollView;
}

// A test's finger on a scroll view in a window.
namespace UIKit::Testing {

// Drags from the middle of the scroll view's visible area: the finger moves by `translation`
// (window points) in `steps` moves and lifts moving at `velocity` (window points per second of
// the finger; the content moves the other way), the last move taking dragFinalStepInterval.
// Returns false, doing nothing, when the scroll view is in no window.
inline constexpr double dragFinalStepInterval = 1.0 / 60;
bool drag(UIScrollView& scrollView, CoreGraphics::CGPoint translation, CoreGraphics::CGPoint velocity = {0, 0},
          int steps = 10);

// Advances the clock in steps of the scroll view's motion (draining the main queue after each)
// until it neither decelerates nor animates, for at most `maxSeconds`; whether it came to rest.
bool settle(UIScrollView& scrollView, Dispatch::Testing::ManualClock& clock, double maxSeconds = 10);

} // namespace UIKit::Testing
