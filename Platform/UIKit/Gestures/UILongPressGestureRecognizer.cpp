/*
 * Recognizes a held press by racing a delayed main-queue callback against movement and lifting.
 * touchesBegan records the centroid and schedules the callback once the required fingers are down;
 * the callback moves the state to began if nothing has ended the wait. generation_ links the two:
 * a callback whose number is no longer current does nothing.
 */
#include "Platform/UIKit/Gestures/UILongPressGestureRecognizer.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"

#include <cmath>

namespace UIKit {

void UILongPressGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent&) {
    if (touches.empty()) return;
    const auto down = numberOfTouches();
    if (down > numberOfTouchesRequired_) {
        if (state() == State::possible) setState(State::failed);
        return;
    }
    if (state() != State::possible || down != numberOfTouchesRequired_) return;
    startInWindow_ = location(nullptr);
    const uint64_t generation = ++generation_;
    std::weak_ptr<UIGestureRecognizer> weak = weak_from_this();
    Dispatch::DispatchQueue::main().asyncAfter(Dispatch::DispatchTime::now() + minimumPressDuration_, [weak, generation] {
        if (const auto self = std::static_pointer_cast<UILongPressGestureRecognizer>(weak.lock())) {
            self->pressDurationDidPass(generation);
        }
    });
}

void UILongPressGestureRecognizer::pressDurationDidPass(uint64_t generation) {
    if (generation != generation_ || state() != State::possible) return;
    // Lifting one of several fingers does not fail the press, so the count is checked again when
    // the time is up.
    if (numberOfTouches() != numberOfTouchesRequired_) return;
    setState(State::began);
}

void UILongPressGestureRecognizer::touchesMoved(const UITouchSet&, const UIEvent&) {
    if (state() == State::possible) {
        const CoreGraphics::CGPoint now = location(nullptr);
        // The comparison is strict: with the default allowance of 10, a centroid drift of (6, 8)
        // is exactly 10 and the press goes on.
        if (std::hypot(now.x - startInWindow_.x, now.y - startInWindow_.y) > allowableMovement_) setState(State::failed);
    } else if (state() == State::began || state() == State::changed) {
        setState(State::changed);
    }
}

void UILongPressGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent&) {
    // The touches are still tracked here: the last one is lifting when they are all of them.
    if (numberOfTouches() > static_cast<int64_t>(touches.size())) return;
    finishContinuousGesture(false);
}

void UILongPressGestureRecognizer::touchesCancelled(const UITouchSet&, const UIEvent&) {
    finishContinuousGesture(true);
}

void UILongPressGestureRecognizer::reset() {
    UIGestureRecognizer::reset();
    // Makes a callback still pending from the finished press stale, so it cannot begin the next
    // one early.
    ++generation_;
}

} // namespace UIKit
