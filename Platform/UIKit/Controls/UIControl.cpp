/*
 * Turns a view's touches into highlight changes, tracking calls and control events, and delivers
 * the events to registered target-action pairs. One touch is followed at a time through a weak
 * reference: touchesBegan stores it, the later handlers act only when their set contains it, and
 * lifting or cancelling clears it. With no touch held, the later handlers pass theirs on to
 * UIView. Overridable methods and actions can release the control, so the handlers hold a shared
 * pointer to it while they run.
 */
#include "Platform/UIKit/Controls/UIControl.hpp"

#include "Platform/UIKit/View/UIActionResponder.hpp"
#include "Platform/UIKit/Controls/UIActionRouting.hpp"
#include "Platform/UIKit/View/UITouch.hpp"

#include <algorithm>

namespace UIKit {

UIControl::UIControl() = default;
UIControl::UIControl(const CoreGraphics::CGRect& frame) : UIView(frame) {}
UIControl::~UIControl() = default;

// MARK: State

void UIControl::setEnabled(bool enabled) { enabled_ = enabled; }
void UIControl::setSelected(bool selected) { selected_ = selected; }
void UIControl::setHighlighted(bool highlighted) { highlighted_ = highlighted; }

// Built afresh from the flags on every call, so there is no stored state to keep in step. A
// disabled, selected control gives 2 + 4 = 6.
UIControl::State UIControl::state() const {
    State state = State::normal();
    if (highlighted_) state.insert(State::highlighted());
    if (!enabled_) state.insert(State::disabled());
    if (selected_) state.insert(State::selected());
    return state;
}

// MARK: Content alignment

void UIControl::setContentHorizontalAlignment(ContentHorizontalAlignment alignment) {
    if (alignment == horizontalAlignment_) return;
    horizontalAlignment_ = alignment;
    setNeedsLayout();
}

void UIControl::setContentVerticalAlignment(ContentVerticalAlignment alignment) {
    if (alignment == verticalAlignment_) return;
    verticalAlignment_ = alignment;
    setNeedsLayout();
}

// Only leading and trailing depend on direction: leading is right in a right-to-left layout and
// left otherwise. The other values come back unchanged.
UIControl::ContentHorizontalAlignment UIControl::effectiveContentHorizontalAlignment() const {
    const bool rightToLeft = effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft;
    switch (horizontalAlignment_) {
    case ContentHorizontalAlignment::leading:
        return rightToLeft ? ContentHorizontalAlignment::right : ContentHorizontalAlignment::left;
    case ContentHorizontalAlignment::trailing:
        return rightToLeft ? ContentHorizontalAlignment::left : ContentHorizontalAlignment::right;
    default:
        return horizontalAlignment_;
    }
}

// MARK: Tracking

bool UIControl::beginTracking(const UITouch&, const UIEvent*) { return true; }
bool UIControl::continueTracking(const UITouch&, const UIEvent*) { return true; }
void UIControl::endTracking(const UITouch*, const UIEvent*) {}
void UIControl::cancelTracking(const UIEvent*) {}

// Null has two meanings: no live touch is tracked, or one is but it is not in this set. Callers
// tell them apart by locking trackedTouch_ again. The raw pointer stays good while the caller's
// set holds the touch.
const UITouch* UIControl::trackedTouchIn(const UITouchSet& touches) const {
    const std::shared_ptr<UITouch> tracked = trackedTouch_.lock();
    if (!tracked) return nullptr;
    for (const auto& touch : touches)
        if (touch == tracked) return touch.get();
    return nullptr;
}

// Works in the control's own coordinates, edges included. With bounds 100 wide starting at 0, x
// counts as inside from -70 to 170.
bool UIControl::isInsideForTracking(const UITouch& touch) const {
    const CoreGraphics::CGPoint point = touch.location(this);
    const CoreGraphics::CGRect area = bounds();
    return point.x >= area.origin.x - trackingSlop && point.x <= area.origin.x + area.size.width + trackingSlop &&
           point.y >= area.origin.y - trackingSlop && point.y <= area.origin.y + area.size.height + trackingSlop;
}

// Leaves touchInside_ alone, so isTouchInside still answers for the touch that has just finished.
void UIControl::stopTracking() {
    trackedTouch_.reset();
    tracking_ = false;
}

void UIControl::touchesBegan(const UITouchSet& touches, const UIEvent* event) {
    if (!enabled_) {
        UIView::touchesBegan(touches, event);
        return;
    }
    // One touch at a time: others that land while one is tracked are dropped.
    if (trackedTouch_.lock() || touches.empty()) return;
    // The setter, beginTracking or an action may drop the last outside owner, and members are
    // still used after those calls.
    const std::shared_ptr<UIResponder> keepAlive = weak_from_this().lock();
    const std::shared_ptr<UITouch>& touch = touches.front();
    trackedTouch_ = touch;
    touchInside_ = true;
    setHighlighted(true);
    // A false answer only stops the tracking calls. The touch stays held, so drag and release
    // events are still sent for it.
    tracking_ = beginTracking(*touch, event);
    Event events = Event::touchDown();
    if (touch->tapCount() > 1) events.insert(Event::touchDownRepeat());
    sendActions(events, event);
}

void UIControl::touchesMoved(const UITouchSet& touches, const UIEvent* event) {
    const UITouch* touch = trackedTouchIn(touches);
    if (!touch) {
        // Nothing is held, for instance because the touch began while the control was disabled, so
        // UIView gets it. If a different touch is held, these are dropped.
        if (!trackedTouch_.lock()) UIView::touchesMoved(touches, event);
        return;
    }
    const std::shared_ptr<UIResponder> keepAlive = weak_from_this().lock();
    if (!enabled_) {
        // Disabled mid-touch: the touch is let go without events.
        stopTracking();
        setHighlighted(false);
        return;
    }
    const bool inside = isInsideForTracking(*touch);
    // Once continueTracking answers false it is not asked again for this touch, though the drag
    // events below go on.
    if (tracking_) tracking_ = continueTracking(*touch, event);
    Event events = inside ? Event::touchDragInside() : Event::touchDragOutside();
    // touchInside_ starts true on touch down, so the first move beyond the slop counts as an exit.
    // That move sends touchDragOutside and touchDragExit together, 8 + 32 = 40.
    if (inside != touchInside_) {
        touchInside_ = inside;
        setHighlighted(inside);
        events.insert(inside ? Event::touchDragEnter() : Event::touchDragExit());
    }
    sendActions(events, event);
}

void UIControl::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    const UITouch* touch = trackedTouchIn(touches);
    if (!touch) {
        if (!trackedTouch_.lock()) UIView::touchesEnded(touches, event);
        return;
    }
    const std::shared_ptr<UIResponder> keepAlive = weak_from_this().lock();
    const bool inside = isInsideForTracking(*touch);
    // Read before stopTracking clears it. The clearing comes first, so an endTracking override
    // already sees isTracking() as false.
    const bool wasTracking = tracking_;
    touchInside_ = inside;
    stopTracking();
    if (wasTracking) endTracking(touch, event);
    setHighlighted(false);
    // Checked after the highlight is cleared, so a control disabled during the touch, or by
    // endTracking, does not stay highlighted; it just sends no release event.
    if (!enabled_) return;
    sendActions(inside ? touchUpInsideEvents() : Event::touchUpOutside(), event);
}

// Both bits go out in one send, so a pair registered for touchUpInside and primaryActionTriggered
// runs once per release, not twice.
UIControl::Event UIControl::touchUpInsideEvents() const {
    Event events = Event::touchUpInside();
    if (sendsPrimaryActionOnTouchUpInside()) events.insert(Event::primaryActionTriggered());
    return events;
}

void UIControl::touchesCancelled(const UITouchSet& touches, const UIEvent* event) {
    if (!trackedTouchIn(touches)) {
        if (!trackedTouch_.lock()) UIView::touchesCancelled(touches, event);
        return;
    }
    const std::shared_ptr<UIResponder> keepAlive = weak_from_this().lock();
    // Saved for the same reason as in touchesEnded: cancelTracking is called only if tracking was
    // still going on when the cancel came.
    const bool wasTracking = tracking_;
    stopTracking();
    if (wasTracking) cancelTracking(event);
    setHighlighted(false);
    sendActions(Event::touchCancel(), event);
}

// MARK: Target-action

void UIControl::dropReleasedTargets() {
    // First-responder entries have an empty weak pointer, which also reads as expired; the key
    // test keeps them.
    std::erase_if(targetActions_, [](const TargetAction& entry) { return entry.key && entry.target.expired(); });
}

void UIControl::addErasedTarget(std::weak_ptr<void> target, const void* key, Selector action, Event events,
                                ErasedAction invoke) {
    if (events.isEmpty()) return;
    // Has to come before the search: a new object can be given the address of a destroyed one, and
    // would otherwise be merged into the dead entry with the same key.
    dropReleasedTargets();
    for (TargetAction& entry : targetActions_) {
        if (entry.key == key && entry.action == action) {
            // The pair keeps its place in the order. Adding touchUpInside (64) to a pair
            // registered for touchDown (1) leaves one entry with 65.
            entry.events.insert(events);
            if (invoke) entry.invoke = std::move(invoke);
            return;
        }
    }
    targetActions_.push_back({std::move(target), key, std::move(action), events, std::move(invoke)});
}

void UIControl::addTarget(std::nullptr_t, Selector action, Event events) {
    addErasedTarget({}, nullptr, std::move(action), events, nullptr);
}

void UIControl::removeTarget(const void* target, const std::optional<Selector>& action, Event events) {
    for (TargetAction& entry : targetActions_) {
        if (target && entry.key != target) continue;
        if (action && entry.action != *action) continue;
        // Takes away only the given bits: an entry with 65 that loses 64 stays with 1. Entries
        // left with no bits are erased after the loop.
        entry.events.remove(events);
    }
    std::erase_if(targetActions_, [](const TargetAction& entry) { return entry.events.isEmpty(); });
    dropReleasedTargets();
}

std::vector<std::shared_ptr<void>> UIControl::allTargets() const {
    std::vector<std::shared_ptr<void>> targets;
    for (const TargetAction& entry : targetActions_) {
        if (!entry.key) continue;
        std::shared_ptr<void> target = entry.target.lock();
        // A target registered with several selectors has several entries, hence the search. The
        // returned pointers are strong, so they keep the targets alive for as long as the caller
        // holds the list.
        if (target && std::find(targets.begin(), targets.end(), target) == targets.end()) targets.push_back(std::move(target));
    }
    return targets;
}

UIControl::Event UIControl::allControlEvents() const {
    Event events;
    for (const TargetAction& entry : targetActions_)
        if (!entry.key || !entry.target.expired()) events.insert(entry.events);
    return events;
}

std::optional<std::vector<Selector>> UIControl::actions(const void* target, Event event) const {
    std::vector<Selector> found;
    for (const TargetAction& entry : targetActions_) {
        // A null target matches the null key of first-responder entries. One shared bit is enough
        // for the event to match.
        if (entry.key != target || !entry.events.intersects(event)) continue;
        if (entry.key && entry.target.expired()) continue;
        found.push_back(entry.action);
    }
    if (found.empty()) return std::nullopt;
    return found;
}

void UIControl::sendActions(Event events) { sendActions(events, nullptr); }

void UIControl::sendActions(Event events, const UIEvent* event) {
    // Copied first: an action may add or remove targets, or release this control.
    std::vector<TargetAction> matching;
    // An entry is copied once however many bits it shares with the events. Since the loop below
    // runs on the copies, removing a pair from within an action does not stop its call in this
    // round.
    for (const TargetAction& entry : targetActions_)
        if (entry.events.intersects(events)) matching.push_back(entry);
    if (matching.empty()) return;
    const std::shared_ptr<UIResponder> keepAlive = weak_from_this().lock();
    for (TargetAction& entry : matching) {
        if (!entry.key) {
            UIActionRouting::sendToFirstResponder(entry.action, this, event);
            continue;
        }
        // Locked for the call, so a target released by its own action lives until it returns.
        if (const std::shared_ptr<void> target = entry.target.lock()) entry.invoke(target.get(), *this, event);
    }
}

void UIControl::sendAction(const Selector& action, const std::shared_ptr<UIResponder>& target, const UIEvent* event) {
    if (!target) {
        UIActionRouting::sendToFirstResponder(action, this, event);
        return;
    }
    // The cast gives null for a responder that is not a UIActionResponder. In that case, or if it
    // refuses the action, nothing is sent and the responder chain is not tried.
    if (auto* receiver = dynamic_cast<UIActionResponder*>(target.get()); receiver && receiver->canPerformAction(action, this))
        receiver->performAction(action, this, event);
}

} // namespace UIKit
