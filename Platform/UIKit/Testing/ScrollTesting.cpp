/*
 * Plays a finger drag on a scroll view through the window's touch functions, then runs the
 * resulting motion out on a manual clock. The drag stamps its touches with computed times and
 * leaves the clock alone, so a deceleration it starts progresses once settle() advances that
 * clock.
 */
#include "Platform/UIKit/Testing/ScrollTesting.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/ScrollView/UIScrollView.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <algorithm>

namespace UIKit::Testing {

namespace {
// The moves before the last one take this long in all.
constexpr double dragDuration = 0.25;
} // namespace

bool drag(UIScrollView& scrollView, CoreGraphics::CGPoint translation, CoreGraphics::CGPoint velocity, int steps) {
    const std::shared_ptr<UIWindow> window = scrollView.window();
    if (!window) return false;
    steps = std::max(steps, 1);
    const CoreGraphics::CGRect visible = scrollView.bounds();
    // The bounds' origin moves with the content offset, so the middle is taken in bounds
    // coordinates and then converted to the window's.
    const CoreGraphics::CGPoint start = scrollView.convert(CoreGraphics::CGPoint{visible.midX(), visible.midY()}, nullptr);
    const CoreGraphics::CGPoint end{start.x + translation.x, start.y + translation.y};
    // The last move covers velocity * interval, so the release velocity is the one asked for.
    const CoreGraphics::CGPoint beforeLast{end.x - velocity.x * dragFinalStepInterval, end.y - velocity.y * dragFinalStepInterval};
    const double t0 = touchTimestampNow();
    touchDown(*window, start, t0);
    const int early = steps - 1;
    // With ten steps, nine moves share the 0.25 seconds and the tenth follows 1/60 second later.
    // With one step the loop is skipped, so `early` being zero never divides.
    for (int step = 1; step <= early; ++step) {
        const double fraction = static_cast<double>(step) / early;
        touchMove(*window, {start.x + (beforeLast.x - start.x) * fraction, start.y + (beforeLast.y - start.y) * fraction},
                  t0 + dragDuration * fraction);
    }
    const double last = t0 + dragDuration + dragFinalStepInterval;
    touchMove(*window, end, last);
    touchUp(*window, end, last);
    return true;
}

bool settle(UIScrollView& scrollView, Dispatch::Testing::ManualClock& clock, double maxSeconds) {
    // Work already queued may start or stop a motion, so it runs before the first check.
    Dispatch::MainQueue::drain();
    double waited = 0;
    // The limit counts simulated seconds, so a motion that never ends still leaves the loop.
    while ((scrollView.isDecelerating() || scrollView.isAnimatingContentOffset()) && waited < maxSeconds) {
        clock.advance(UIScrollView::motionStepInterval);
        waited += UIScrollView::motionStepInterval;
        Dispatch::MainQueue::drain();
    }
    return !scrollView.isDecelerating() && !scrollView.isAnimatingContentOffset();
}

} // namespace UIKit::Testing
