#pragma once

#include "Platform/Foundation/Notifications/NotificationName.hpp"
#include "Platform/UIKit/View/Selector.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"
#include "Platform/UIKit/View/UITouch.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace UIKit {

class UIEvent;
class UIWindow;

namespace detail {
class ViewTree;
}

// An object of the responder chain. Touches it does not handle go on to next(); an action sent
// to no target goes to the first responder and up from there.
class UIResponder : public std::enable_shared_from_this<UIResponder> {
public:
    // An action every responder answers (what a category method is on the platform), run on the
    // responder the action reached.
    using SharedAction = std::function<void(UIResponder& receiver, UIResponder* sender, const UIEvent* event)>;

    UIResponder() = default;
    virtual ~UIResponder() = default;
    UIResponder(const UIResponder&) = delete;
    UIResponder& operator=(const UIResponder&) = delete;

    // The next responder up the chain; none by default.
    virtual std::shared_ptr<UIResponder> next() const { return nullptr; }

    // MARK: First responder (one per window)

    virtual bool canBecomeFirstResponder() const { return false; }
    // Refused (false) when the responder cannot become first responder, is in no window, or the
    // window's current first responder will not resign. An override calls the base.
    virtual bool becomeFirstResponder();
    virtual bool canResignFirstResponder() const { return true; }
    // Gives up the first responder status; true also when the responder did not have it. An
    // override calls the base. A change of the window's first responder moves its keyboard; a
    // view that leaves its window while first loses the status even if it refuses.
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;
    // The window this responder's chain reaches; none outside a window.
    std::shared_ptr<UIWindow> responderWindow() const;

    // MARK: Actions

    // Whether this responder answers the action: a UIActionResponder that can perform it, or a
    // shared action.
    virtual bool canPerformAction(const Selector& action, UIResponder* sender) const;
    // The responder that answers the action: this one or the first one up the chain; none when
    // nobody does.
    std::shared_ptr<UIResponder> targetForAction(const Selector& action, UIResponder* sender);
    // Performs the action on this responder when it answers it; false otherwise.
    bool performActionIfAble(const Selector& action, UIResponder* sender, const UIEvent* event);

    // An action with no target: from the first responder of the sender's window (the key
    // window's when the sender is in none), or from the sender when there is no first responder,
    // to the first responder up the chain that answers it. True when one performed it.
    static bool sendActionToFirstResponder(const Selector& action, UIResponder* sender, const UIEvent* event);

    // Registers an action that every responder answers. Main thread; usually once at start-up.
    static void registerSharedAction(const Selector& action, SharedAction perform);

    // Each forwards to next() unless overridden.
    virtual void touchesBegan(const UITouchSet& touches, const UIEvent* event);
    virtual void touchesMoved(const UITouchSet& touches, const UIEvent* event);
    virtual void touchesEnded(const UITouchSet& touches, const UIEvent* event);
    virtual void touchesCancelled(const UITouchSet& touches, const UIEvent* event);

    // The keyboard's notifications and their user-info keys (Keyboard/UIResponderKeyboardMembers.cpp).
    static const Foundation::NotificationName& keyboardWillShowNotification();
    static const Foundation::NotificationName& keyboardDidShowNotification();
    static const Foundation::NotificationName& keyboardWillHideNotification();
    static const Foundation::NotificationName& keyboardDidHideNotification();
    static const Foundation::NotificationName& keyboardWillChangeFrameNotification();
    static const Foundation::NotificationName& keyboardDidChangeFrameNotification();
    // Begin and end frames are opaque CoreGraphics::CGRect values in screen coordinates, the
    // duration a double in seconds, the curve an Int64 (a UIViewAnimationCurve), is-local a bool.
    static std::string_view keyboardFrameBeginUserInfoKey();
    static std::string_view keyboardFrameEndUserInfoKey();
    static std::string_view keyboardAnimationDurationUserInfoKey();
    static std::string_view keyboardAnimationCurveUserInfoKey();
    static std::string_view keyboardIsLocalUserInfoKey();

    // make<T>() runs the set-up hook through here.
    static void runSetUp(UIResponder& responder) { responder.setUp(); }

protected:
    // Runs once, right after construction by make<T>(), where weak_from_this() works. An override
    // calls the base first.
    virtual void setUp() {}

    // resignFirstResponder() on the responder; with force it loses the status even when
    // canResignFirstResponder() (or an override) refuses (endEditing with force). True when it is
    // no longer first.
    static bool resign(UIResponder& responder, bool force);

private:
    friend class detail::ViewTree;

    // The controller layer's hooks, called on the controller whose root view moves between
    // windows (with its subtree), before and after the move.
    virtual void rootViewWillMoveToWindow(const std::shared_ptr<UIWindow>& newWindow) { (void)newWindow; }
    virtual void rootViewDidMoveToWindow() {}
    // Called on the controller whose root view's traits changed, before the view hears of it.
    virtual void rootViewTraitCollectionDidChange(const std::optional<UITraitCollection>& previous) { (void)previous; }
    // Around the root view's layoutSubviews in a layout pass.
    virtual void rootViewWillLayoutSubviews() {}
    virtual void rootViewDidLayoutSubviews() {}

    // Right after this responder became, or stopped being, its window's first responder, before
    // the window's keyboard follows (so a text input's editing has begun or ended by then).
    virtual void didBecomeFirstResponder() {}
    virtual void didResignFirstResponder() {}

    // Clears the window's first responder (this one) and tells everyone concerned.
    void loseFirstResponder(UIWindow& window);
};

} // namespace UIKit
