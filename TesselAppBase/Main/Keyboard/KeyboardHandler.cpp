/*
 * Registers one observer block per keyboard notification and turns each into a call on the
 * delegate. The constructor pairs every notification name with a pointer to a delegate member
 * function; when a notification arrives, handle() reads its user info into a KeyboardInfo and
 * calls through that pointer. Separately, setViewForClose() installs a tap recognizer that leads
 * to didSelectViewForClose().
 */
#include "TesselAppBase/Main/Keyboard/KeyboardHandler.hpp"

#include "Platform/Foundation/Notifications/Notification.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "Platform/UIKit/Gestures/UITapGestureRecognizer.hpp"
#include "Platform/UIKit/View/UIResponder.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIView+TapGesture.hpp"

#include <utility>

namespace TesselAppBase {

KeyboardHandler::KeyboardHandler(std::shared_ptr<Foundation::NotificationCenter> notificationCenter)
    : notificationCenter_(std::move(notificationCenter)) {
    using UIKit::UIResponder;
    using Delegate = KeyboardHandlerDelegate;
    // The loop below indexes this array by the size of registrations_, so a new notification needs
    // both to grow together.
    const std::pair<const Foundation::NotificationName*, Requirement> observed[] = {
        {&UIResponder::keyboardWillShowNotification(), &Delegate::keyboardHandlerWillShowKeyboard},
        {&UIResponder::keyboardWillHideNotification(), &Delegate::keyboardHandlerWillHideKeyboard},
        {&UIResponder::keyboardDidShowNotification(), &Delegate::keyboardHandlerDidShowKeyboard},
        {&UIResponder::keyboardDidHideNotification(), &Delegate::keyboardHandlerDidHideKeyboard},
        {&UIResponder::keyboardWillChangeFrameNotification(), &Delegate::keyboardHandlerWillChangeKeyboard},
        {&UIResponder::keyboardDidChangeFrameNotification(), &Delegate::keyboardHandlerDidChangeKeyboard},
    };
    if (!notificationCenter_) return;
    for (size_t i = 0; i < registrations_.size(); ++i) {
        // Copied into the block because the array is gone once the constructor returns, while the
        // block runs later.
        const Requirement requirement = observed[i].second;
        // Removed in the destructor, so the block never outlives the handler.
        registrations_[i] = notificationCenter_->addObserver(
            *observed[i].first, {}, std::nullopt,
            [this, requirement](const Foundation::Notification& notification) { handle(notification, requirement); });
    }
}

KeyboardHandler::~KeyboardHandler() {
    // Without a centre the constructor registered nothing, so there is nothing to remove.
    if (!notificationCenter_) return;
    for (const auto& registration : registrations_) notificationCenter_->removeObserver(registration);
}

// A notification without user info makes no callback at all. Locking the weak delegate keeps it
// alive for the length of the call.
void KeyboardHandler::handle(const Foundation::Notification& notification, Requirement requirement) {
    const auto& userInfo = notification.userInfo();
    if (!userInfo) return;
    const KeyboardInfo info(*userInfo);
    if (const auto delegate = delegate_.lock()) ((*delegate).*requirement)(*this, info);
}

void KeyboardHandler::setViewForClose(std::shared_ptr<UIKit::UIView> view) {
    viewForClose_ = std::move(view);
    if (!viewForClose_) return;
    // weak_from_this() gives null until a shared_ptr owns the handler, so a view must not be
    // assigned from a constructor.
    const auto recognizer = addTapGestureWithTarget(
        *viewForClose_, weak_from_this().lock(),
        [](KeyboardHandler& handler, UIKit::UIGestureRecognizer& sender) { handler.didSelectViewForClose(&sender); });
    // The tap still reaches the view's own controls.
    recognizer->setCancelsTouchesInView(false);
}

void KeyboardHandler::didSelectViewForClose(UIKit::UIGestureRecognizer* sender) {
    (void)sender;
    if (viewForClose_) viewForClose_->endEditing(true);
}

} // namespace TesselAppBase
