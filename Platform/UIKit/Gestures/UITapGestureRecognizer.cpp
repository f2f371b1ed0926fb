/*
 * Counts taps by following how many fingers are down. A tap runs from the first finger landing to
 * the last one lifting; touchesEnded then recognizes the gesture, fails it or starts a timed wait
 * for another tap. taps_ carries over between taps until reset(), and a changed waitGeneration_
 * tells a pending wait that it no longer applies.
 */
#include "Platform/UIKit/Gestures/UITapGestureRecognizer.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"

#include <algorithm>
#include <cmath>

namespace UIKit {

namespace {
double distance(CoreGraphics::CGPoint a, CoreGraphics::CGPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }
} // namespace

// Keeps a multi-tap possible between its taps; with one required tap it is never true, as taps_
// cannot be both above 0 and below 1.
bool UITapGestureRecognizer::awaitsFurtherTouches() const {
    return state() == State::possible && taps_ > 0 && taps_ < numberOfTapsRequired_;
}

void UITapGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent&) {
    if (touches.empty()) return;
    if (fingersDown_ == 0) {
        // A new tap: the wait for it is over.
        ++waitGeneration_;
        fingersInTap_ = 0;
        tapStartInWindow_ = touches.front()->locationInWindow();
    }
    fingersDown_ += static_cast<int64_t>(touches.size());
    // Keeps the peak, as fingers may lift one by one: two lifting separately take fingersDown_
    // from 2 to 1 to 0, but fingersInTap_ stays 2 for the check in touchesEnded.
    fingersInTap_ = std::max(fingersInTap_, fingersDown_);
    if (fingersInTap_ > numberOfTouchesRequired_) setState(State::failed);
}

void UITapGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent&) {
    for (const auto& touch : touches) {
        if (distance(touch->locationInWindow(), tapStartInWindow_) > allowableMovement) {
            setState(State::failed);
            return;
        }
    }
}

void UITapGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent&) {
    fingersDown_ = std::max<int64_t>(0, fingersDown_ - static_cast<int64_t>(touches.size()));
    if (fingersDown_ > 0) return;
    if (fingersInTap_ != numberOfTouchesRequired_) {
        setState(State::failed);
        return;
    }
    ++taps_;
    if (taps_ >= numberOfTapsRequired_) {
        setState(State::recognized);
    } else {
        failUnlessNextTapComes();
    }
}

void UITapGestureRecognizer::touchesCancelled(const UITouchSet&, const UIEvent&) { setState(State::failed); }

void UITapGestureRecognizer::failUnlessNextTapComes() {
    const uint64_t generation = ++waitGeneration_;
    std::weak_ptr<UIGestureRecognizer> weak = weak_from_this();
    Dispatch::DispatchQueue::main().asyncAfter(Dispatch::DispatchTime::now() + maximumIntervalBetweenTaps, [weak, generation] {
        const auto self = std::static_pointer_cast<UITapGestureRecognizer>(weak.lock());
        // The callback cannot be withdrawn, so one left over from an earlier wait must recognize
        // that here or it would fail a later tap.
        if (!self || self->waitGeneration_ != generation || self->state() != State::possible) return;
        self->setState(State::failed);
    });
}

void UITapGestureRecognizer::reset() {
    UIGestureRecognizer::reset();
    taps_ = 0;
    fingersDown_ = 0;
    fingersInTap_ = 0;
    ++waitGeneration_;
}

} // namespace UIKit
