/*
 * Plays the back gestures as touches sent to a window. A swipe is a touch down near one edge, a
 * row of moves with computed timestamps, and a lift that finds the finger again through the
 * window's active touch, so a test may look at the screen between beginning and ending. The back
 * button is tapped at the centre of its view.
 */
#include "Platform/UIKit/Testing/NavigationTesting.hpp"

#include "Platform/UIKit/Bars/UINavigationBar.hpp"
#include "Platform/UIKit/Testing/BarTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/View/UITouch.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <algorithm>

namespace UIKit::Testing {

namespace {
// Inside the edge zone of the pop gesture.
constexpr double edgeInset = 4;
// The number of moves that a drag is divided into.
constexpr int steps = 8;
} // namespace

void beginSwipeBack(UIWindow& window, double fraction, double seconds, bool rightToLeft) {
    const auto bounds = window.bounds();
    const double y = bounds.origin.y + bounds.size.height / 2;
    const double sign = rightToLeft ? -1 : 1;
    const double startX = rightToLeft ? bounds.maxX() - edgeInset : bounds.minX() + edgeInset;
    const double start = touchTimestampNow();
    touchDown(window, {startX, y}, start);
    for (int step = 1; step <= steps; ++step) {
        // With a width of 375 and a fraction of 0.5, x runs from 4 to 191.5 in steps of about
        // 23.4; right to left it runs from 371 to 183.5.
        const double x = startX + sign * bounds.size.width * fraction * step / steps;
        touchMove(window, {x, y}, start + seconds * step / steps);
    }
}

void endSwipeBack(UIWindow& window) {
    const auto touch = activeTouch(window);
    if (!touch) return;
    // Lifting where the last move was, at its time, keeps the drag's speed.
    touchUp(window, touch->location(nullptr), touch->timestamp());
}

void swipeBack(UIWindow& window, double fraction, double seconds, bool rightToLeft) {
    beginSwipeBack(window, fraction, seconds, rightToLeft);
    endSwipeBack(window);
}

bool tapBackButton(UINavigationBar& bar) {
    // Pending layout is done first, so the slots and the button's place are up to date.
    bar.layoutIfNeeded();
    const auto slots = bar.contentSlots();
    const auto back = std::find_if(slots.begin(), slots.end(), [](const UINavigationBarSlot& slot) {
        return slot.kind == UINavigationBarSlot::Kind::backButton;
    });
    const auto window = bar.window();
    if (back == slots.end() || !back->view || !window) return false;
    tap(*window, centerInWindow(*back->view));
    return true;
}

} // namespace UIKit::Testing
