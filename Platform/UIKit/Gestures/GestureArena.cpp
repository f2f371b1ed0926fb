/*
 * Routes touches to gesture recognizers and views, and settles which recognizers may recognize. A
 * touch that begins gets a record listing the recognizers that accepted it; later phases go to
 * that list first and then to the hit view. A recognizer asking to leave possible is judged
 * against the other participants, and the committed change comes back through stateDidChange,
 * which fails rivals or releases waiting recognizers. Handlers can re-enter nearly all of this, so
 * loops work on copies, indexes or fresh lookups. Finished recognizers are reset only when no
 * delivery is running.
 */
#include "Platform/UIKit/Gestures/GestureArena.hpp"

#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"
#include "Platform/UIKit/View/UIEvent.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <algorithm>

namespace UIKit::detail {

namespace {

using State = UIGestureRecognizerState;

bool isTerminal(State state) { return state == State::ended || state == State::cancelled || state == State::failed; }

// Cancelled is left out, so a recognizer that began and was then cancelled neither blocks nor
// fails the others.
bool hasRecognized(State state) { return state == State::began || state == State::changed || state == State::ended; }

bool tracks(const UITouchSet& touches, const UITouch& touch) {
    return std::any_of(touches.begin(), touches.end(), [&](const auto& t) { return t.get() == &touch; });
}

void deliverToView(UIView& view, UITouchPhase phase, const UITouchSet& touches, const UIEvent* event) {
    switch (phase) {
    case UITouchPhase::began:
        view.touchesBegan(touches, event);
        break;
    case UITouchPhase::moved:
        view.touchesMoved(touches, event);
        break;
    case UITouchPhase::stationary:
        break;
    case UITouchPhase::ended:
        view.touchesEnded(touches, event);
        break;
    case UITouchPhase::cancelled:
        view.touchesCancelled(touches, event);
        break;
    }
}

// Keeps a delivery counted while it runs, also when a handler throws.
class DepthScope {
public:
    explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
    ~DepthScope() { --depth_; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

private:
    int& depth_;
};

} // namespace

GestureArena& GestureArena::shared() {
    static GestureArena arena;
    return arena;
}

GestureArena::TouchRecord* GestureArena::record(const UITouch& touch) {
    for (TouchRecord& record : records_) {
        // The address alone is not enough: a new touch may be allocated where a dead one was, and
        // the expired weak pointer tells the two apart.
        if (record.key == &touch && !record.touch.expired()) return &record;
    }
    return nullptr;
}

bool GestureArena::isParticipant(const UIGestureRecognizer& recognizer) const {
    return std::any_of(participants_.begin(), participants_.end(),
                       [&](const auto& weak) { return weak.lock().get() == &recognizer; });
}

std::vector<std::shared_ptr<UIGestureRecognizer>> GestureArena::liveParticipants() const {
    std::vector<std::shared_ptr<UIGestureRecognizer>> result;
    result.reserve(participants_.size());
    for (const auto& weak : participants_) {
        if (auto recognizer = weak.lock()) result.push_back(std::move(recognizer));
    }
    return result;
}

GestureArena::TouchRecord& GestureArena::begin(const std::shared_ptr<UITouch>& touch, UIWindow& window,
                                               const UIEvent& event) {
    std::erase_if(records_, [](const TouchRecord& r) { return r.touch.expired(); });
    // A view set beforehand is kept. If the hit test finds none, the record is still made, with no
    // recognizers.
    if (!touch->view()) touch->setView(window.hitTest(touch->locationInWindow(), &event));
    TouchRecord record;
    record.touch = touch;
    record.key = touch.get();
    const std::shared_ptr<UIView> hit = touch->view();
    // The hit view's recognizers first, then each ancestor's, each view's in the order added.
    for (std::shared_ptr<UIView> view = hit; view; view = view->superview()) {
        const std::vector<std::shared_ptr<UIGestureRecognizer>> recognizers = view->gestureRecognizers();
        for (const auto& recognizer : recognizers) {
            // A recognizer that is finished but not yet reset, or that waits on another's failure,
            // takes no new touches.
            if (!recognizer->isEnabled() || isTerminal(recognizer->state()) || recognizer->pendingState_) continue;
            if (auto delegate = recognizer->delegate(); delegate && !delegate->gestureRecognizerShouldReceive(*recognizer, *touch)) {
                continue;
            }
            record.recognizers.push_back(recognizer);
            recognizer->touches_.push_back(touch);
            // One entry per touch, so the same view can appear twice; requestRecognition filters
            // the repeats.
            recognizer->hitViews_.push_back(hit);
            if (!isParticipant(*recognizer)) participants_.push_back(recognizer);
        }
    }
    records_.push_back(std::move(record));
    // The reference holds only until records_ next grows or is erased from.
    return records_.back();
}

void GestureArena::sendEvent(UIWindow& window, UIEvent& event) {
    {
        // While the count is above zero, settleIfIdle does nothing, so recognizers keep their
        // final state until the outermost delivery is over and rivals can still see who
        // recognized.
        DepthScope depth(deliveryDepth_);
        const UITouchSet touches = event.allTouches();
        for (const auto& touch : touches) {
            const UITouchPhase phase = touch->phase();
            TouchRecord* found = record(*touch);
            // A touch first seen in a later phase gets no record and no recognizers, but its view
            // still receives it below.
            if (!found && phase == UITouchPhase::began) found = &begin(touch, window, event);
            // Copied: handlers may start touches, which grows the record list.
            std::vector<std::weak_ptr<UIGestureRecognizer>> recognizers;
            if (found) recognizers = found->recognizers;
            const UITouchSet one{touch};

            for (const auto& weak : recognizers) {
                const auto recognizer = weak.lock();
                // An earlier handler in this loop may have disabled or detached this recognizer,
                // which clears its touches; the copied list would not show that.
                if (!recognizer || !tracks(recognizer->touches_, *touch)) continue;
                if (isTerminal(recognizer->state())) continue;
                switch (phase) {
                case UITouchPhase::began:
                    recognizer->touchesBegan(one, event);
                    break;
                case UITouchPhase::moved:
                    recognizer->touchesMoved(one, event);
                    break;
                case UITouchPhase::stationary:
                    break;
                case UITouchPhase::ended:
                    recognizer->touchesEnded(one, event);
                    break;
                case UITouchPhase::cancelled:
                    recognizer->touchesCancelled(one, event);
                    break;
                }
            }

            // Looked up again because the handlers may have grown or erased records_, leaving the
            // old pointer dangling.
            found = record(*touch);
            const bool cancelledInView = found && found->cancelledInView;
            if (const std::shared_ptr<UIView> view = touch->view(); view && !cancelledInView) {
                // Marked before the call, so that a recognition made inside the view's own handler
                // still sends it touchesCancelled.
                if (found && phase == UITouchPhase::began) found->deliveredToView = true;
                deliverToView(*view, phase, one, &event);
            }

            // Touches are dropped only after recognizers and view have handled the phase, so
            // locations computed in those handlers still include the lifted touch.
            if (phase == UITouchPhase::ended || phase == UITouchPhase::cancelled) {
                for (const auto& weak : recognizers) {
                    const auto recognizer = weak.lock();
                    if (!recognizer) continue;
                    auto& tracked = recognizer->touches_;
                    if (!tracks(tracked, *touch)) continue;
                    // The last touch leaves its position behind, which centroidInWindow returns
                    // once no touches are left.
                    if (tracked.size() == 1) recognizer->lastLocationInWindow_ = touch->locationInWindow();
                    std::erase(tracked, touch);
                }
                std::erase_if(records_, [&](const TouchRecord& r) { return r.key == touch.get() || r.touch.expired(); });
            }
        }
    }
    // Must come after the scope above closes; inside it the depth would be at least 1 and nothing
    // would settle.
    settleIfIdle();
}

// Only touches that still have a record count, so two recognizers stop sharing a touch once it has
// ended or been cancelled.
bool GestureArena::shareATouch(const UIGestureRecognizer& a, const UIGestureRecognizer& b) const {
    for (const TouchRecord& record : records_) {
        bool hasA = false;
        bool hasB = false;
        for (const auto& weak : record.recognizers) {
            const auto recognizer = weak.lock().get();
            hasA = hasA || recognizer == &a;
            hasB = hasB || recognizer == &b;
        }
        if (hasA && hasB) return true;
    }
    return false;
}

// One delegate's consent is enough; b's delegate is asked only when a's has not agreed.
bool GestureArena::mayRecognizeTogether(UIGestureRecognizer& a, UIGestureRecognizer& b) const {
    if (auto delegate = a.delegate(); delegate && delegate->gestureRecognizerShouldRecognizeSimultaneouslyWith(a, b)) return true;
    if (auto delegate = b.delegate(); delegate && delegate->gestureRecognizerShouldRecognizeSimultaneouslyWith(b, a)) return true;
    return false;
}

// The requirement can come from the stored list, from the waiting side's delegate or from the
// required side's delegate.
bool GestureArena::requiresFailure(UIGestureRecognizer& waiting, UIGestureRecognizer& required) const {
    for (const auto& weak : waiting.failureRequirements_) {
        if (weak.lock().get() == &required) return true;
    }
    if (auto delegate = waiting.delegate(); delegate && delegate->gestureRecognizerShouldRequireFailureOf(waiting, required)) return true;
    if (auto delegate = required.delegate(); delegate && delegate->gestureRecognizerShouldBeRequiredToFailBy(required, waiting)) return true;
    return false;
}

// The checks run from other recognizers' states to delegates and views, so shouldBegin is asked
// only when nothing else holds the recognizer back. A recognizer told to wait comes through here
// again from the start when its pending state is replayed.
GestureArena::Verdict GestureArena::requestRecognition(UIGestureRecognizer& recognizer) {
    const auto participants = liveParticipants();
    // Failure requirements: a required recognizer still in play holds this one back; one that
    // recognized makes it fail. One that is not in play counts as failed.
    bool waits = false;
    for (const auto& other : participants) {
        if (other.get() == &recognizer || !requiresFailure(recognizer, *other)) continue;
        if (hasRecognized(other->state())) return Verdict::fail;
        // The loop goes on after this, because a later required recognizer that has already
        // recognized turns waiting into failure.
        if (other->state() == State::possible) waits = true;
    }
    if (waits) return Verdict::wait;

    // Exclusion: a recognizer that already recognized for the same touches wins.
    for (const auto& other : participants) {
        if (other.get() == &recognizer || !hasRecognized(other->state())) continue;
        if (shareATouch(recognizer, *other) && !mayRecognizeTogether(recognizer, *other)) return Verdict::fail;
    }

    if (auto delegate = recognizer.delegate(); delegate && !delegate->gestureRecognizerShouldBegin(recognizer)) {
        return Verdict::fail;
    }
    // Each hit view and its ancestors up to the recognizer's view may refuse.
    const std::shared_ptr<UIView> owner = recognizer.view();
    const std::vector<std::weak_ptr<UIView>> hitViews = recognizer.hitViews_;
    std::vector<const UIView*> asked;
    for (const auto& weak : hitViews) {
        for (std::shared_ptr<UIView> view = weak.lock(); view; view = view->superview()) {
            // Two touches in sibling views share their ancestors; each view is asked once, not
            // once per touch.
            if (std::find(asked.begin(), asked.end(), view.get()) == asked.end()) {
                asked.push_back(view.get());
                if (!view->gestureRecognizerShouldBegin(recognizer)) return Verdict::fail;
            }
            // The recognizer's own view is asked before the walk stops; views above it have no
            // say.
            if (view == owner) break;
        }
    }
    return Verdict::proceed;
}

void GestureArena::cancelTouchesInViews(UIGestureRecognizer& recognizer) {
    for (size_t index = 0; index < records_.size(); ++index) {
        TouchRecord& record = records_[index];
        const bool involved = std::any_of(record.recognizers.begin(), record.recognizers.end(),
                                          [&](const auto& weak) { return weak.lock().get() == &recognizer; });
        if (!involved || record.cancelledInView) continue;
        // Set before the handler runs, so re-entry cannot cancel twice. It is also set when the
        // view has not had the touch yet: a recognition on touch down then keeps touchesBegan from
        // reaching the view at all.
        record.cancelledInView = true;
        const auto touch = record.touch.lock();
        if (!touch || !record.deliveredToView) continue;
        if (const auto view = touch->view()) {
            const UIEvent event({touch}, touch->timestamp());
            // The handler may start touches; the record is looked up by index again next round.
            view->touchesCancelled({touch}, &event);
        }
    }
}

void GestureArena::stateDidChange(UIGestureRecognizer& recognizer, UIGestureRecognizerState state) {
    // Strong references, so no participant is destroyed while the actions and delegates called
    // below run.
    const auto participants = liveParticipants();
    if (state == State::began || state == State::ended) {
        if (recognizer.cancelsTouchesInView()) cancelTouchesInViews(recognizer);
        for (const auto& other : participants) {
            if (other.get() == &recognizer || other->state() != State::possible) continue;
            const bool dependent = requiresFailure(*other, recognizer);
            const bool excluded = shareATouch(recognizer, *other) && !mayRecognizeTogether(recognizer, *other);
            if (dependent || excluded) {
                // The pending state goes first, so a recognition that was waiting cannot be
                // replayed. Committing the failure re-enters this method, which in turn releases
                // recognizers that waited for this one.
                other->pendingState_.reset();
                other->commitState(State::failed);
            }
        }
    } else if (state == State::failed) {
        // Recognizers that waited for this one may go on, in the order they joined.
        for (const auto& other : participants) {
            // Checked anew for each participant, since replaying an earlier one may have failed or
            // released this one.
            if (other.get() == &recognizer || !other->pendingState_ || other->state() != State::possible) continue;
            const State pending = *other->pendingState_;
            other->pendingState_.reset();
            // Goes through requestRecognition again, so it may still be refused, or wait once
            // more: with two requirements, the first failure only puts the pending state back
            // until the second fails.
            other->setState(pending);
        }
    }
}

void GestureArena::forget(UIGestureRecognizer& recognizer) {
    if (!isParticipant(recognizer)) return;
    // Keeps the recognizer alive through the actions sent by commitState, as it is still used
    // afterwards.
    const auto self = recognizer.weak_from_this().lock();
    recognizer.pendingState_.reset();
    // A gesture under way ends as cancelled, which its targets are told; one still possible fails
    // without actions but releases those waiting for it.
    if (recognizer.state() == State::began || recognizer.state() == State::changed) {
        recognizer.commitState(State::cancelled);
    } else if (recognizer.state() == State::possible) {
        recognizer.commitState(State::failed);
    }
    for (TouchRecord& record : records_) {
        std::erase_if(record.recognizers, [&](const auto& weak) { return weak.lock().get() == &recognizer; });
    }
    std::erase_if(participants_, [&](const auto& weak) { return weak.lock().get() == &recognizer || weak.expired(); });
    // Reset last: back at possible while still a participant, it would count as in play and hold
    // up recognizers that require its failure.
    recognizer.reset();
}

void GestureArena::settleIfIdle() {
    if (deliveryDepth_ == 0) settle();
}

void GestureArena::settle() {
    // commitState below calls settleIfIdle, which would otherwise start a second pass inside this
    // one.
    if (settling_) return;
    settling_ = true;
    bool changed = true;
    // One failure can set off more, so passes repeat until nothing changes. If A waits for B and
    // B's touches are all up, B fails, A's pending state is replayed, and both end up reset,
    // perhaps in a later pass.
    while (changed) {
        changed = false;
        for (const auto& recognizer : liveParticipants()) {
            // A finished recognizer with a touch still down stays finished, so it cannot recognize
            // again within the same touch sequence.
            if (!recognizer->touches_.empty()) continue;
            if (recognizer->state() == State::possible && !recognizer->pendingState_ && !recognizer->awaitsFurtherTouches()) {
                // Left possible with every touch up: it cannot recognize any more.
                recognizer->commitState(State::failed);
                changed = true;
            }
            if (isTerminal(recognizer->state())) {
                std::erase_if(participants_, [&](const auto& weak) { return weak.lock() == recognizer || weak.expired(); });
                for (TouchRecord& record : records_) {
                    std::erase_if(record.recognizers, [&](const auto& weak) { return weak.lock() == recognizer; });
                }
                recognizer->reset();
                changed = true;
            }
        }
        std::erase_if(participants_, [](const auto& weak) { return weak.expired(); });
    }
    settling_ = false;
}

} // namespace UIKit::detail
