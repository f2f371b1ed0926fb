#pragma once

#include "Platform/UIKit/Alerts/UIAlertAction.hpp"
#include "Platform/UIKit/Alerts/UIAlertControllerStyle.hpp"
#include "Platform/UIKit/Alerts/UIPopoverPresentationController.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UIKit {

// An alert or an action sheet: a title, a message and its actions, presented modally over the
// presenter (which stays on screen). Made with UIKit::make<UIAlertController>(title, message,
// style). A tap on an action dismisses the alert (animated) and then runs the action's handler,
// once; further taps while it goes are ignored. An action sheet has a popover presentation
// controller that holds its anchor; an alert has none. Main thread only.
class UIAlertController : public UIViewController {
public:
    using Style = UIAlertControllerStyle;

    UIAlertController(std::optional<std::string> title, std::optional<std::string> message, Style preferredStyle);
    ~UIAlertController() override;

    const std::optional<std::string>& message() const { return message_; }
    void setMessage(std::optional<std::string> message) { message_ = std::move(message); }
    Style preferredStyle() const { return preferredStyle_; }

    // In the order added. A null action, one added before, and a second cancel action are
    // refused (logged).
    void addAction(const std::shared_ptr<UIAlertAction>& action);
    const std::vector<std::shared_ptr<UIAlertAction>>& actions() const { return actions_; }
    // Must be one of actions() (else refused, logged); null clears it.
    const std::shared_ptr<UIAlertAction>& preferredAction() const { return preferredAction_; }
    void setPreferredAction(std::shared_ptr<UIAlertAction> action);

    // Action sheets only; null for an alert.
    const std::shared_ptr<UIPopoverPresentationController>& popoverPresentationController() const { return popover_; }

    // What a tap on the action's button does. False (nothing happens) when the action is not
    // one of this alert's, is disabled, or the alert is not presented and at rest (being
    // presented, being dismissed, or already tapped).
    bool tapAction(const std::shared_ptr<UIAlertAction>& action);

protected:
    void setUp() override;

private:
    void refuseAlert(const std::string& message) const;

    std::optional<std::string> message_;
    Style preferredStyle_;
    std::vector<std::shared_ptr<UIAlertAction>> actions_;
    std::shared_ptr<UIAlertAction> preferredAction_;
    std::shared_ptr<UIPopoverPresentationController> popover_;
    bool tapped_ = false;
};

} // namespace UIKit
