#pragma once

#include "Platform/CoreGraphics/CGPoint.hpp"

#include <cstdint>
#include <memory>

namespace Dispatch::Testing {
class ManualClock;
}

namespace UIKit {
class UITouch;
class UIWindow;
} // namespace UIKit

// One finger on a window, as a person would use it. Points are in the window's coordinates.
// Each window has at most one touch down at a time; a touch down while one is down ends the old
// one first. Timestamps are the dispatch clock's seconds unless given.
namespace UIKit::Testing {

// Begins a touch: the window hit-tests the point and the hit view hears touchesBegan.
std::shared_ptr<UITouch> touchDown(UIWindow& window, CoreGraphics::CGPoint point);
std::shared_ptr<UITouch> touchDown(UIWindow& window, CoreGraphics::CGPoint point, double timestamp, int64_t tapCount = 1);
// Moves the touch that is down (nothing without one).
void touchMove(UIWindow& window, CoreGraphics::CGPoint point);
void touchMove(UIWindow& window, CoreGraphics::CGPoint point, double timestamp);
// Lifts the touch that is down at the point (nothing without one).
void touchUp(UIWindow& window, CoreGraphics::CGPoint point);
void touchUp(UIWindow& window, CoreGraphics::CGPoint point, double timestamp);
// Cancels the touch that is down (nothing without one).
void touchCancel(UIWindow& window);
// Down and up at the point.
void tap(UIWindow& window, CoreGraphics::CGPoint point);
// `tapCount` taps in quick succession at the point (each touch carries its tap count).
void tap(UIWindow& window, CoreGraphics::CGPoint point, int64_t tapCount);
// Down at the point, `duration` seconds on the clock (advanced, and the main queue drained, so
// timers that come due run while the finger is down), then up.
void longPress(UIWindow& window, CoreGraphics::CGPoint point, double duration, Dispatch::Testing::ManualClock& clock);
// Down at `from`, `steps` evenly spaced moves to `to` with timestamps spread over `duration`
// seconds (so a pan's velocity is (to - from) / duration), then up at `to`. The clock does not
// move; the overload with a clock advances it (draining the main queue) before each move.
void pan(UIWindow& window, CoreGraphics::CGPoint from, CoreGraphics::CGPoint to, int steps, double duration);
void pan(UIWindow& window, CoreGraphics::CGPoint from, CoreGraphics::CGPoint to, int steps, double duration,
         Dispatch::Testing::ManualClock& clock);
// The touch that is down, if any.
std::shared_ptr<UITouch> activeTouch(const UIWindow& window);
// CACurrentMediaTime(), the timestamp of touches made without one.
double touchTimestampNow();

} // namespace UIKit::Testing
