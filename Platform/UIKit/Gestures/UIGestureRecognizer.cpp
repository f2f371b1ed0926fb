/*
 * Implements the recognizer's state machine, its target list and its touch locations. Subclasses
 * override the touch handlers and call setState, which filters transitions and asks the arena
 * before leaving possible for began or ended. Accepted changes go through commitState, which
 * stores the state, sends actions and then informs the arena. The arena fills and clears the
 * tracked touches, and calls reset to make the recognizer ready for another gesture.
 */
#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"

#include "Platform/UIKit/Gestures/GestureArena.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <algorithm>

namespace UIKit {

UIGestureRecognizer::UIGestureRecognizer() = default;

UIGestureRecognizer::~UIGestureRecognizer() = default;

void UIGestureRecognizer::addErasedTarget(std::weak_ptr<void> target, const void* key,
                                          std::function<void(void*, UIGestureRecognizer&)> action) {
    targets_.push_back({std::move(target), key, std::move(action)});
}

void UIGestureRecognizer::removeTarget(const void* target) {
    // Null removes every target.
    if (!target) {
        targets_.clear();
        return;
    }
    std::erase_if(targets_, [&](const TargetAction& entry) { return entry.key == target; });
}

void UIGestureRecognizer::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!enabled) detail::GestureArena::shared().forget(*this);
}

void UIGestureRecognizer::require(const std::shared_ptr<UIGestureRecognizer>& other) {
    // Null, the recognizer itself and repeats are ignored.
    if (!other || other.get() == this) return;
    for (const auto& existing : failureRequirements_) {
        if (existing.lock() == other) return;
    }
    failureRequirements_.push_back(other);
}

void UIGestureRecognizer::setView(const std::shared_ptr<UIView>& view) {
    if (view_.lock() == view) return;
    // Done before view_ changes, so the action for a cancelled gesture still sees the old view.
    detail::GestureArena::shared().forget(*this);
    view_ = view;
}

void UIGestureRecognizer::touchesBegan(const UITouchSet&, const UIEvent&) {}
void UIGestureRecognizer::touchesMoved(const UITouchSet&, const UIEvent&) {}
void UIGestureRecognizer::touchesEnded(const UITouchSet&, const UIEvent&) {}
void UIGestureRecognizer::touchesCancelled(const UITouchSet&, const UIEvent&) {}

void UIGestureRecognizer::setState(State state) {
    switch (state_) {
    case State::possible:
        if (state == State::failed) {
            pendingState_.reset();
            commitState(state);
            return;
        }
        // From possible, a request for changed or cancelled is dropped.
        if (state != State::began && state != State::ended) return;
        if (!enabled_ || !view_.lock()) {
            commitState(State::failed);
            return;
        }
        switch (detail::GestureArena::shared().requestRecognition(*this)) {
        case detail::GestureArena::Verdict::proceed:
            pendingState_.reset();
            commitState(state);
            return;
        case detail::GestureArena::Verdict::wait:
            // The state stays possible; the arena replays this request when a required recognizer
            // fails.
            pendingState_ = state;
            return;
        case detail::GestureArena::Verdict::fail:
            pendingState_.reset();
            commitState(State::failed);
            return;
        }
        return;
    case State::began:
    case State::changed:
        if (state == State::changed || state == State::ended || state == State::cancelled) commitState(state);
        return;
    case State::ended:
    case State::cancelled:
    case State::failed:
        return;
    }
}

void UIGestureRecognizer::finishContinuousGesture(bool cancelled) {
    // A gesture that never began has nothing to end or cancel, so it fails instead.
    if (state_ == State::began || state_ == State::changed) {
        setState(cancelled ? State::cancelled : State::ended);
    } else if (state_ == State::possible) {
        setState(State::failed);
    }
}

void UIGestureRecognizer::commitState(State state) {
    // Held so that an action that drops the last owner does not end this call early.
    const auto self = weak_from_this().lock();
    state_ = state;
    // Actions run before the arena fails rivals, so a target may still see those as possible.
    // Failure is silent.
    if (state != State::failed) sendActions();
    detail::GestureArena::shared().stateDidChange(*this, state);
    detail::GestureArena::shared().settleIfIdle();
}

void UIGestureRecognizer::sendActions() {
    // Copied: an action may add or remove targets.
    const std::vector<TargetAction> targets = targets_;
    for (const TargetAction& entry : targets) {
        // The lock keeps the target alive during its action; a target already gone is skipped, and
        // its entry is erased below.
        if (const std::shared_ptr<void> target = entry.target.lock()) entry.action(target.get(), *this);
    }
    std::erase_if(targets_, [](const TargetAction& entry) { return entry.target.expired(); });
}

// The last location is kept, so location still answers after the touches are gone.
void UIGestureRecognizer::reset() {
    state_ = State::possible;
    pendingState_.reset();
    touches_.clear();
    hitViews_.clear();
}

CoreGraphics::CGPoint UIGestureRecognizer::centroidInWindow() const {
    if (touches_.empty()) return lastLocationInWindow_;
    CoreGraphics::CGPoint sum{0, 0};
    for (const auto& touch : touches_) {
        sum.x += touch->locationInWindow().x;
        sum.y += touch->locationInWindow().y;
    }
    const auto count = static_cast<double>(touches_.size());
    // Touches at (10, 20) and (30, 40) give (20, 30); the empty case returned above, so count is
    // never zero.
    return {sum.x / count, sum.y / count};
}

CoreGraphics::CGPoint UIGestureRecognizer::location(const UIView* view) const {
    const CoreGraphics::CGPoint point = centroidInWindow();
    // Without a view the point stays in window coordinates.
    return view ? view->convertFrom(point, nullptr) : point;
}

CoreGraphics::CGPoint UIGestureRecognizer::locationOfTouch(size_t index, const UIView* view) const {
    // An index past the end falls back to the centroid, or to the last location when no touch is
    // tracked.
    if (index >= touches_.size()) return location(view);
    return touches_[index]->location(view);
}

} // namespace UIKit
