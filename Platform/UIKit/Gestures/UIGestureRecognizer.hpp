#pragma once

#include "Platform/CoreGraphics/CGPoint.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizerDelegate.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizerState.hpp"
#include "Platform/UIKit/View/UITouch.hpp"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace UIKit {

class UIEvent;
class UIView;

namespace detail {
class GestureArena;
}

// Turns the touches of a view (and of its subviews) into a gesture. The window offers every touch
// to the recognizers of the hit view and its ancestors before the view sees it; a subclass reads
// the touches and moves the state, and the arena decides whether the move may happen (failure
// requirements, exclusion with other recognizers, the delegate's and the views' answers).
//
// Targets are held weakly: a target that is gone is never called. Made with UIKit::make<T>();
// main thread only.
class UIGestureRecognizer : public std::enable_shared_from_this<UIGestureRecognizer> {
public:
    using State = UIGestureRecognizerState;

    UIGestureRecognizer();
    virtual ~UIGestureRecognizer();
    UIGestureRecognizer(const UIGestureRecognizer&) = delete;
    UIGestureRecognizer& operator=(const UIGestureRecognizer&) = delete;

    // MARK: Target-action

    // The action runs as action(target, recognizer) or action(target) on every began, changed,
    // ended (recognized) and cancelled state; a member function pointer works as the action.
    template <class Target, class Action>
        requires std::invocable<Action&, Target&, UIGestureRecognizer&> || std::invocable<Action&, Target&>
    void addTarget(const std::shared_ptr<Target>& target, Action action) {
        if (!target) return;
        addErasedTarget(target, target.get(), [action = std::move(action)](void* object, UIGestureRecognizer& sender) mutable {
            if constexpr (std::invocable<Action&, Target&, UIGestureRecognizer&>) {
                std::invoke(action, *static_cast<Target*>(object), sender);
            } else {
                std::invoke(action, *static_cast<Target*>(object));
            }
        });
    }
    // Removes every action of the target; none removes all targets.
    void removeTarget(const void* target);
    template <class Target>
    void removeTarget(const std::shared_ptr<Target>& target) {
        removeTarget(static_cast<const void*>(target.get()));
    }

    // MARK: State

    State state() const { return state_; }
    bool isEnabled() const { return enabled_; }
    // Turning a recognizer off mid-gesture cancels it (or fails it before it began).
    void setEnabled(bool enabled);
    // The view the recognizer is attached to; none when detached or gone.
    std::shared_ptr<UIView> view() const { return view_.lock(); }

    std::shared_ptr<UIGestureRecognizerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<UIGestureRecognizerDelegate> delegate) { delegate_ = std::move(delegate); }

    // When on (the default), recognition cancels the touches of the hit views: they hear
    // touchesCancelled and nothing more of those touches.
    bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
    void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }

    // This recognizer recognizes only once `other` has failed, and fails when `other` recognizes.
    void require(const std::shared_ptr<UIGestureRecognizer>& other);

    // MARK: Touches

    // The centroid of the tracked touches in the view's coordinates (the window's for none);
    // after the last touch lifted, where it lifted.
    CoreGraphics::CGPoint location(const UIView* view) const;
    CoreGraphics::CGPoint location(const std::shared_ptr<UIView>& view) const { return location(view.get()); }
    CoreGraphics::CGPoint locationOfTouch(size_t index, const UIView* view) const;
    int64_t numberOfTouches() const { return static_cast<int64_t>(touches_.size()); }

    // MARK: For subclasses and the window

    // Fed by the window with the touches this recognizer tracks (a touch is tracked from before
    // touchesBegan until after touchesEnded or touchesCancelled). A subclass overrides them to
    // read the gesture and calls setState(); the base does nothing.
    virtual void touchesBegan(const UITouchSet& touches, const UIEvent& event);
    virtual void touchesMoved(const UITouchSet& touches, const UIEvent& event);
    virtual void touchesEnded(const UITouchSet& touches, const UIEvent& event);
    virtual void touchesCancelled(const UITouchSet& touches, const UIEvent& event);

    // Whether this is a one-touch, one-tap recognizer (true only for such tap recognizers).
    virtual bool recognizesSingleTap() const { return false; }
    // Whether the recognizer stays possible with no touch down because it waits for another
    // touch (a multi-tap between its taps). Any other recognizer left possible when its last
    // touch lifts fails.
    virtual bool awaitsFurtherTouches() const { return false; }

protected:
    // Moves the state as the platform allows: from possible to began, recognized or failed;
    // from began or changed to changed, ended or cancelled. Leaving possible goes through the
    // arena and may wait (a failure requirement) or fail instead. Other moves are ignored.
    void setState(State state);
    // For a continuous gesture whose last finger lifted (or was cancelled): ended (cancelled)
    // when under way, failed before it began.
    void finishContinuousGesture(bool cancelled);
    // Runs once the gesture is over and every tracked touch is up, back to possible; an override
    // calls the base.
    virtual void reset();
    // The tracked touches.
    const UITouchSet& trackedTouches() const { return touches_; }

private:
    friend class UIView;
    friend class detail::GestureArena;

    struct TargetAction {
        std::weak_ptr<void> target;
        const void* key;
        std::function<void(void*, UIGestureRecognizer&)> action;
    };

    void addErasedTarget(std::weak_ptr<void> target, const void* key, std::function<void(void*, UIGestureRecognizer&)> action);
    void setView(const std::shared_ptr<UIView>& view);
    // The state change itself, once allowed.
    void commitState(State state);
    void sendActions();
    CoreGraphics::CGPoint centroidInWindow() const;

    // The views the tracked touches hit since the last reset, asked before the state leaves
    // possible.
    std::vector<std::weak_ptr<UIView>> hitViews_;
    State state_ = State::possible;
    // A recognition waiting for a failure requirement.
    std::optional<State> pendingState_;
    bool enabled_ = true;
    bool cancelsTouchesInView_ = true;
    std::weak_ptr<UIView> view_;
    std::weak_ptr<UIGestureRecognizerDelegate> delegate_;
    std::vector<TargetAction> targets_;
    std::vector<std::weak_ptr<UIGestureRecognizer>> failureRequirements_;
    UITouchSet touches_;
    CoreGraphics::CGPoint lastLocationInWindow_;
};

} // namespace UIKit
