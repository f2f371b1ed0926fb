/*
 * Simulates a single finger per window by building touches and sending them through the window as
 * events. A list shared by all windows links the calls: a down adds an entry, moves look it up,
 * and an up or a cancel removes it. Taps, long presses and pans are sequences of these calls, so
 * if a handler cancels the touch midway, the remaining moves and the up do nothing.
 */
#include "Platform/UIKit/Testing/Touches.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/QuartzCore/CACurrentMediaTime.hpp"
#include "Platform/UIKit/View/UIEvent.hpp"
#include "Platform/UIKit/View/UITouch.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace UIKit::Testing {

namespace {

// The weak pointer tells whether the window still lives, without keeping it alive; the raw pointer
// is only compared, never followed.
struct ActiveTouch {
    std::weak_ptr<UIWindow> window;
    const UIWindow* key = nullptr;
    std::shared_ptr<UITouch> touch;
};

std::vector<ActiveTouch>& activeTouches() {
    static std::vector<ActiveTouch> touches;
    return touches;
}

// Entries of destroyed windows go first, because a new window could reuse an old address and match
// a stale key. The iterator holds only until the list next changes.
std::vector<ActiveTouch>::iterator find(const UIWindow& window) {
    auto& touches = activeTouches();
    std::erase_if(touches, [](const ActiveTouch& t) { return t.window.expired(); });
    return std::find_if(touches.begin(), touches.end(), [&](const ActiveTouch& t) { return t.key == &window; });
}

// The touch and its event carry the same timestamp, and handlers run before this returns.
void deliver(UIWindow& window, const std::shared_ptr<UITouch>& touch, double timestamp) {
    touch->setTimestamp(timestamp);
    UIEvent event({touch}, timestamp);
    window.sendEvent(event);
}

// Takes the touch off the list before it is delivered, so a handler may start a new one.
std::shared_ptr<UITouch> takeActive(UIWindow& window) {
    auto at = find(window);
    if (at == activeTouches().end()) return nullptr;
    auto touch = std::move(at->touch);
    activeTouches().erase(at);
    return touch;
}

CoreGraphics::CGPoint along(CoreGraphics::CGPoint from, CoreGraphics::CGPoint to, double fraction) {
    return {from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction};
}

} // namespace

double touchTimestampNow() { return CACurrentMediaTime(); }

std::shared_ptr<UITouch> touchDown(UIWindow& window, CoreGraphics::CGPoint point) {
    return touchDown(window, point, touchTimestampNow());
}

std::shared_ptr<UITouch> touchDown(UIWindow& window, CoreGraphics::CGPoint point, double timestamp, int64_t tapCount) {
    // This keeps the one-touch-per-window rule: the old touch is delivered as cancelled before the
    // new one exists.
    touchCancel(window);
    auto touch = std::make_shared<UITouch>();
    // The window must be owned by a shared_ptr, or shared_from_this() throws.
    touch->setWindow(std::static_pointer_cast<UIWindow>(window.shared_from_this()));
    touch->setLocationInWindow(point);
    touch->setPhase(UITouchPhase::began);
    touch->setTapCount(tapCount < 1 ? 1 : tapCount);
    // Listed before delivery, so a handler of the began event already finds it through
    // activeTouch() and can cancel it.
    activeTouches().push_back({std::static_pointer_cast<UIWindow>(window.shared_from_this()), &window, touch});
    deliver(window, touch, timestamp);
    return touch;
}

void touchMove(UIWindow& window, CoreGraphics::CGPoint point) { touchMove(window, point, touchTimestampNow()); }

void touchMove(UIWindow& window, CoreGraphics::CGPoint point, double timestamp) {
    auto at = find(window);
    if (at == activeTouches().end()) return;
    // Copied out of the list, since a handler may add or remove entries during delivery and
    // invalidate the iterator.
    const std::shared_ptr<UITouch> touch = at->touch;
    touch->setLocationInWindow(point);
    touch->setPhase(UITouchPhase::moved);
    deliver(window, touch, timestamp);
}

void touchUp(UIWindow& window, CoreGraphics::CGPoint point) { touchUp(window, point, touchTimestampNow()); }

void touchUp(UIWindow& window, CoreGraphics::CGPoint point, double timestamp) {
    const auto touch = takeActive(window);
    if (!touch) return;
    touch->setLocationInWindow(point);
    touch->setPhase(UITouchPhase::ended);
    deliver(window, touch, timestamp);
}

void touchCancel(UIWindow& window) {
    const auto touch = takeActive(window);
    if (!touch) return;
    touch->setPhase(UITouchPhase::cancelled);
    // Given timestamps can run ahead of the clock, so the later time is used. A touch last stamped
    // 5.25 while the clock reads 5 is cancelled at 5.25, not back in time.
    deliver(window, touch, std::max(touch->timestamp(), touchTimestampNow()));
}

void tap(UIWindow& window, CoreGraphics::CGPoint point) {
    touchDown(window, point);
    touchUp(window, point);
}

void tap(UIWindow& window, CoreGraphics::CGPoint point, int64_t tapCount) {
    // A count of 2 sends two down-and-up pairs with tap counts 1 and 2; zero or less sends
    // nothing.
    for (int64_t count = 1; count <= tapCount; ++count) {
        const double now = touchTimestampNow();
        touchDown(window, point, now, count);
        touchUp(window, point, now);
    }
}

void longPress(UIWindow& window, CoreGraphics::CGPoint point, double duration, Dispatch::Testing::ManualClock& clock) {
    touchDown(window, point);
    clock.advance(duration);
    // Work the clock made due has to run before the finger lifts, or a long press would not be
    // noticed in time.
    Dispatch::MainQueue::drain();
    touchUp(window, point);
}

void pan(UIWindow& window, CoreGraphics::CGPoint from, CoreGraphics::CGPoint to, int steps, double duration) {
    steps = std::max(steps, 1);
    const double start = touchTimestampNow();
    touchDown(window, from, start);
    // From x 0 to 100 in 4 steps over 0.2 seconds, the moves land on 25, 50, 75 and 100 at
    // 0.05-second intervals. The up shares the last move's place and time.
    for (int step = 1; step <= steps; ++step) {
        const double fraction = static_cast<double>(step) / steps;
        touchMove(window, along(from, to, fraction), start + duration * fraction);
    }
    touchUp(window, to, start + duration);
}

void pan(UIWindow& window, CoreGraphics::CGPoint from, CoreGraphics::CGPoint to, int steps, double duration,
         Dispatch::Testing::ManualClock& clock) {
    steps = std::max(steps, 1);
    touchDown(window, from);
    for (int step = 1; step <= steps; ++step) {
        // Time passes before each move, so the move's timestamp, read from the clock, includes its
        // share of the duration.
        clock.advance(duration / steps);
        Dispatch::MainQueue::drain();
        touchMove(window, along(from, to, static_cast<double>(step) / steps));
    }
    touchUp(window, to);
}

std::shared_ptr<UITouch> activeTouch(const UIWindow& window) {
    auto at = find(window);
    return at == activeTouches().end() ? nullptr : at->touch;
}

} // namespace UIKit::Testing
