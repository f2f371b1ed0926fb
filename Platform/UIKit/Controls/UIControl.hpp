#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/UIKit/View/Selector.hpp"
#include "Platform/UIKit/Controls/UIControlContentHorizontalAlignment.hpp"
#include "Platform/UIKit/Controls/UIControlContentVerticalAlignment.hpp"
#include "Platform/UIKit/Controls/UIControlEvent.hpp"
#include "Platform/UIKit/Controls/UIControlState.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace UIKit {

class UITouch;

// A view that turns touches into states and control events, and sends the events to its
// targets. Made with UIKit::make<T>(); main thread only.
//
// State: isEnabled, isHighlighted and isSelected have virtual setters that store the value
// first; an override calls the base and then sees the new value (and can compare it with the one
// it read before the call).
//
// Tracking: a touch that begins on the control (or on a subview that passes it up) highlights
// it and sends touchDown; while it moves, highlighted follows whether it is inside, with
// touchDragEnter / touchDragExit at each crossing and touchDragInside / touchDragOutside at each
// move; lifting sends touchUpInside or touchUpOutside, a cancel touchCancel. "Inside" is the
// bounds grown by trackingSlop on every side, as the platform allows a finger to stray. A
// disabled control is still hit-tested, but tracks nothing: its touches go on up the responder
// chain, so the view behind it in the chain (an enclosing cell) gets them.
//
// Target-action: an action is a Selector (its name) and, for a target, the callable that runs,
// called as callable(target, sender, event), callable(target, sender) or callable(target) (a
// member function pointer works):
//
//     button->addTarget(weak_from_this(), Selector("retryTapped:"), &Footer::retryTapped,
//                       UIControlEvent::touchUpInside());
//
// Targets are held weakly: a target that is gone is never called. A target of nothing
// (addTarget(nullptr, selector, events)) sends the selector to the first UIActionResponder along
// the responder chain that answers it (UIActionRouting).
class UIControl : public UIView {
public:
    using State = UIControlState;
    using Event = UIControlEvent;
    using ContentHorizontalAlignment = UIControlContentHorizontalAlignment;
    using ContentVerticalAlignment = UIControlContentVerticalAlignment;

    // How far outside its bounds a tracked touch still counts as inside.
    static constexpr CoreGraphics::CGFloat trackingSlop = 70;

    UIControl();
    explicit UIControl(const CoreGraphics::CGRect& frame);
    ~UIControl() override;

    // MARK: State

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    // There is no focus engine: never focused.
    bool isFocused() const { return false; }
    // The bits of the flags above (normal when none is set).
    State state() const;

    // MARK: Content alignment

    ContentHorizontalAlignment contentHorizontalAlignment() const { return horizontalAlignment_; }
    void setContentHorizontalAlignment(ContentHorizontalAlignment alignment);
    ContentVerticalAlignment contentVerticalAlignment() const { return verticalAlignment_; }
    void setContentVerticalAlignment(ContentVerticalAlignment alignment);
    // Leading and trailing resolved to left or right by the effective layout direction.
    ContentHorizontalAlignment effectiveContentHorizontalAlignment() const;

    // MARK: Tracking

    bool isTracking() const { return tracking_; }
    // Whether the tracked touch (or the last one) is inside.
    bool isTouchInside() const { return touchInside_; }

    // Each called at the step it names; beginTracking and continueTracking answer whether to go
    // on calling continueTracking. The defaults do nothing and answer true.
    virtual bool beginTracking(const UITouch& touch, const UIEvent* event);
    virtual bool continueTracking(const UITouch& touch, const UIEvent* event);
    virtual void endTracking(const UITouch* touch, const UIEvent* event);
    virtual void cancelTracking(const UIEvent* event);

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

    // MARK: Target-action

    // The same target and selector added again takes the new events as well (and the new
    // callable); no target is ever held strongly.
    template <class Target, class Action>
        requires std::invocable<Action&, Target&, UIControl&, const UIEvent*> ||
                 std::invocable<Action&, Target&, UIControl&> || std::invocable<Action&, Target&>
    void addTarget(const std::weak_ptr<Target>& target, Selector action, Action callable, Event events) {
        std::shared_ptr<Target> locked = target.lock();
        if (!locked) return;
        addErasedTarget(std::weak_ptr<void>(locked), locked.get(), std::move(action), events,
                        [callable = std::move(callable)](void* object, UIControl& sender, const UIEvent* event) mutable {
                            Target& typed = *static_cast<Target*>(object);
                            if constexpr (std::invocable<Action&, Target&, UIControl&, const UIEvent*>) {
                                std::invoke(callable, typed, sender, event);
                            } else if constexpr (std::invocable<Action&, Target&, UIControl&>) {
                                std::invoke(callable, typed, sender);
                            } else {
                                std::invoke(callable, typed);
                            }
                        });
    }
    template <class Target, class Action>
    void addTarget(const std::shared_ptr<Target>& target, Selector action, Action callable, Event events) {
        addTarget(std::weak_ptr<Target>(target), std::move(action), std::move(callable), events);
    }
    // A member function of a class derived from the target's type (weak_from_this() of a view
    // gives a UIResponder pointer): called on the object as that class.
    template <class Target, class Owner, class Result, class... Arguments>
        requires(!std::same_as<Owner, Target>) && std::derived_from<Owner, Target>
    void addTarget(const std::weak_ptr<Target>& target, Selector action, Result (Owner::*member)(Arguments...),
                   Event events) {
        addTarget(target, std::move(action), [member](Target& object, UIControl& sender, const UIEvent* event) {
            auto* owner = dynamic_cast<Owner*>(&object);
            if (!owner) return;
            if constexpr (std::invocable<decltype(member), Owner&, UIControl&, const UIEvent*>) {
                std::invoke(member, *owner, sender, event);
            } else if constexpr (std::invocable<decltype(member), Owner&, UIControl&>) {
                std::invoke(member, *owner, sender);
            } else {
                std::invoke(member, *owner);
            }
        }, events);
    }
    // The selector goes to the first responder that answers it.
    void addTarget(std::nullptr_t, Selector action, Event events);

    // removeTarget(_:action:for:): the events no longer send the action (every action without
    // one) to the target (to every target, and to the first responder, without one).
    void removeTarget(const void* target, const std::optional<Selector>& action, Event events);
    template <class Target>
    void removeTarget(const std::shared_ptr<Target>& target, const std::optional<Selector>& action, Event events) {
        removeTarget(static_cast<const void*>(target.get()), action, events);
    }
    // The live targets, each once (actions for the first responder have none to list).
    std::vector<std::shared_ptr<void>> allTargets() const;
    // The events that send at least one action.
    Event allControlEvents() const;
    // actions(forTarget:forControlEvent:): the selectors the event sends to the target (null for
    // the first responder's), in the order added; none when there are none.
    std::optional<std::vector<Selector>> actions(const void* target, Event event) const;

    // Sends the actions of every registered pair whose events meet these, in the order added.
    void sendActions(Event events);
    // What a release inside sends: touchUpInside, with primaryActionTriggered for controls whose
    // release inside is their primary action.
    Event touchUpInsideEvents() const;
    // sendAction(_:to:for:): to a target that answers it by name, or with no target along the
    // responder chain; a target that does not answer is left alone.
    virtual void sendAction(const Selector& action, const std::shared_ptr<UIResponder>& target, const UIEvent* event);

protected:
    // Controls whose release inside is their primary action (buttons) answer true, and
    // touchUpInside then sends primaryActionTriggered as well.
    virtual bool sendsPrimaryActionOnTouchUpInside() const { return false; }

private:
    using ErasedAction = std::function<void(void*, UIControl&, const UIEvent*)>;
    struct TargetAction {
        std::weak_ptr<void> target;
        const void* key; // null for the first responder
        Selector action;
        Event events;
        ErasedAction invoke;
    };

    void addErasedTarget(std::weak_ptr<void> target, const void* key, Selector action, Event events, ErasedAction invoke);
    void sendActions(Event events, const UIEvent* event);
    void dropReleasedTargets();
    const UITouch* trackedTouchIn(const UITouchSet& touches) const;
    bool isInsideForTracking(const UITouch& touch) const;
    void stopTracking();

    std::vector<TargetAction> targetActions_;
    std::weak_ptr<UITouch> trackedTouch_;
    ContentHorizontalAlignment horizontalAlignment_ = ContentHorizontalAlignment::center;
    ContentVerticalAlignment verticalAlignment_ = ContentVerticalAlignment::center;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
    bool touchInside_ = false;
};

} // namespace UIKit
