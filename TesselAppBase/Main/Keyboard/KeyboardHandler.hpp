#pragma once

#include "TesselAppBase/Main/Keyboard/KeyboardHandlerDelegate.hpp"

#include <array>
#include <memory>

namespace Foundation {
class Notification;
class NotificationCenter;
class NotificationObserver;
} // namespace Foundation

namespace UIKit {
class UIGestureRecognizer;
class UIView;
} // namespace UIKit

namespace TesselAppBase {

// Turns the six keyboard notifications of a centre into delegate calls with a KeyboardInfo, and
// ends editing in a chosen view when the user taps it. Observes from creation to destruction.
// Owned by std::shared_ptr (the tap to dismiss holds it weakly as its target); main thread.
class KeyboardHandler : public std::enable_shared_from_this<KeyboardHandler> {
public:
    explicit KeyboardHandler(std::shared_ptr<Foundation::NotificationCenter> notificationCenter);
    virtual ~KeyboardHandler();
    KeyboardHandler(const KeyboardHandler&) = delete;
    KeyboardHandler& operator=(const KeyboardHandler&) = delete;

    std::shared_ptr<KeyboardHandlerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<KeyboardHandlerDelegate> delegate) { delegate_ = std::move(delegate); }

    // Each view assigned gets a tap recognizer of its own that leaves the view's own touches
    // alone; a recognizer stays on its view and acts on whatever view is assigned when it fires.
    const std::shared_ptr<UIKit::UIView>& viewForClose() const { return viewForClose_; }
    void setViewForClose(std::shared_ptr<UIKit::UIView> view);

    // Ends editing in viewForClose with force; nothing without one.
    void didSelectViewForClose(UIKit::UIGestureRecognizer* sender = nullptr);

private:
    using Requirement = void (KeyboardHandlerDelegate::*)(KeyboardHandler&, const KeyboardInfo&);

    void handle(const Foundation::Notification& notification, Requirement requirement);

    std::weak_ptr<KeyboardHandlerDelegate> delegate_;
    std::shared_ptr<Foundation::NotificationCenter> notificationCenter_;
    std::shared_ptr<UIKit::UIView> viewForClose_;
    std::array<std::shared_ptr<Foundation::NotificationObserver>, 6> registrations_;
};

} // namespace TesselAppBase
