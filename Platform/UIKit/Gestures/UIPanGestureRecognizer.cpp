/*
 * Tracks a drag as a start point and a current centroid in window coordinates, whose difference is
 * the translation, plus a velocity. touchesBegan sets the start; moves and lifts go through
 * sample(), which must run before setState() so that actions read fresh values. Results are
 * converted to a view's coordinates when asked for, and reset() clears hasSample_ so that the next
 * touch sets a new start.
 */
#include "Platform/UIKit/Gestures/UIPanGestureRecognizer.hpp"

#include "Platform/UIKit/View/UIView.hpp"

#include <algorithm>
#include <cmath>

namespace UIKit {

namespace {
CoreGraphics::CGPoint minus(CoreGraphics::CGPoint a, CoreGraphics::CGPoint b) { return {a.x - b.x, a.y - b.y}; }
} // namespace

// Converts a direction, not a point: both ends go through the view's conversion and are
// subtracted, so the view's offset cancels out while any scale or rotation stays in.
CoreGraphics::CGPoint UIPanGestureRecognizer::vectorIn(const UIView* view, CoreGraphics::CGPoint windowVector) const {
    if (!view) return windowVector;
    const CoreGraphics::CGPoint end{currentInWindow_.x + windowVector.x, currentInWindow_.y + windowVector.y};
    return minus(view->convertFrom(end, nullptr), view->convertFrom(currentInWindow_, nullptr));
}

CoreGraphics::CGPoint UIPanGestureRecognizer::translation(const UIView* view) const {
    if (!view) return minus(currentInWindow_, startInWindow_);
    // Both ends converted with today's geometry, so a view that scrolled meanwhile reads the
    // finger's movement, not its own.
    return minus(view->convertFrom(currentInWindow_, nullptr), view->convertFrom(startInWindow_, nullptr));
}

void UIPanGestureRecognizer::setTranslation(CoreGraphics::CGPoint translation, const UIView* view) {
    if (!view) {
        // Moves the start, not the current point: at (50, 20), setting (0, 0) puts the start at
        // (50, 20), and later movement counts from there.
        startInWindow_ = minus(currentInWindow_, translation);
        return;
    }
    const CoreGraphics::CGPoint current = view->convertFrom(currentInWindow_, nullptr);
    startInWindow_ = view->convert(minus(current, translation), nullptr);
}

CoreGraphics::CGPoint UIPanGestureRecognizer::velocity(const UIView* view) const { return vectorIn(view, velocityInWindow_); }

void UIPanGestureRecognizer::sample(const UITouchSet& touches) {
    const CoreGraphics::CGPoint point = location(nullptr);
    double timestamp = lastTimestamp_;
    for (const auto& touch : touches) timestamp = std::max(timestamp, touch->timestamp());
    // Equal timestamps would divide by zero, so the previous velocity stays while the point still
    // updates. A move of 5 points in 0.01 s gives 500 points per second.
    if (hasSample_ && timestamp > lastTimestamp_) {
        const double dt = timestamp - lastTimestamp_;
        velocityInWindow_ = {(point.x - currentInWindow_.x) / dt, (point.y - currentInWindow_.y) / dt};
    }
    currentInWindow_ = point;
    lastTimestamp_ = timestamp;
    hasSample_ = true;
}

void UIPanGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent&) {
    if (!hasSample_) {
        startInWindow_ = location(nullptr);
        currentInWindow_ = startInWindow_;
        velocityInWindow_ = {0, 0};
        lastTimestamp_ = touches.empty() ? 0 : touches.front()->timestamp();
        hasSample_ = true;
        return;
    }
    // Another finger: the centroid moves without the gesture moving.
    const CoreGraphics::CGPoint before = translation(nullptr);
    currentInWindow_ = location(nullptr);
    // With the start at x = 100 and the centroid at 130, a finger that shifts the centroid to 180
    // moves the start to 150, so the translation stays 30.
    startInWindow_ = minus(currentInWindow_, before);
}

void UIPanGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent&) {
    sample(touches);
    if (state() == State::possible) {
        const auto fingers = numberOfTouches();
        // An unsuitable finger count leaves the state possible; the movement is already sampled
        // and still counts if the number fits later.
        if (fingers < minimumNumberOfTouches_ || fingers > maximumNumberOfTouches_) return;
        const CoreGraphics::CGPoint moved = translation(nullptr);
        if (std::hypot(moved.x, moved.y) > minimumTranslationToBegin) setState(State::began);
    } else if (state() == State::began || state() == State::changed) {
        setState(State::changed);
    }
}

void UIPanGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent&) {
    sample(touches);
    if (numberOfTouches() > static_cast<int64_t>(touches.size())) return;
    finishContinuousGesture(false);
}

void UIPanGestureRecognizer::touchesCancelled(const UITouchSet&, const UIEvent&) {
    finishContinuousGesture(true);
}

void UIPanGestureRecognizer::reset() {
    UIGestureRecognizer::reset();
    hasSample_ = false;
    velocityInWindow_ = {0, 0};
}

} // namespace UIKit
