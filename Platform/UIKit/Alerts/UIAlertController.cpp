#include "Platform/UIKit/Alerts/UIAlertController.hpp"

#include "Platform/Foundation/OSLog.hpp"

#include <algorithm>

namespace UIKit {

namespace detail {
namespace {

const Foundation::OSLog& alertsLog() {
    static const Foundation::OSLog log("UIKit", "Alerts");
    return log;
}

} // namespace
} // namespace detail

UIAlertController::UIAlertController(std::optional<std::string> title, std::optional<std::string> message,
                                     Style preferredStyle)
    : message_(std::move(message)), preferredStyle_(preferredStyle) {
    UIViewController::setTitle(std::move(title));
    // The presenter stays on screen below an alert.
    setModalPresentationStyle(preferredStyle == Style::actionSheet ? UIModalPresentationStyle::popover
                                                                   : UIModalPresentationStyle::overFullScreen);
}

UIAlertController::~UIAlertController() = default;

void UIAlertController::setUp() {
    UIViewController::setUp();
    if (preferredStyle_ == Style::actionSheet) {
        popover_ = std::make_shared<UIPopoverPresentationController>(
            std::static_pointer_cast<UIViewController>(shared_from_this()));
    }
}

void UIAlertController::refuseAlert(const std::string& message) const {
    Foundation::os_log("%{public}@", detail::alertsLog(), Foundation::OSLogType::error, message);
}

void UIAlertController::addAction(const std::shared_ptr<UIAlertAction>& action) {
    if (!action) return refuseAlert("UIAlertController: a null action is not added");
    if (std::find(actions_.begin(), actions_.end(), action) != actions_.end()) {
        return refuseAlert("UIAlertController: an action is added once");
    }
    if (action->style() == UIAlertAction::Style::cancel &&
        std::any_of(actions_.begin(), actions_.end(),
                    [](const auto& a) { return a->style() == UIAlertAction::Style::cancel; })) {
        return refuseAlert("UIAlertController: an alert has at most one cancel action");
    }
    actions_.push_back(action);
}

void UIAlertController::setPreferredAction(std::shared_ptr<UIAlertAction> action) {
    if (action && std::find(actions_.begin(), actions_.end(), action) == actions_.end()) {
        return refuseAlert("UIAlertController: the preferred action must be one of its actions");
    }
    preferredAction_ = std::move(action);
}

bool UIAlertController::tapAction(const std::shared_ptr<UIAlertAction>& action) {
    if (!action || !action->isEnabled() || tapped_) return false;
    if (std::find(actions_.begin(), actions_.end(), action) == actions_.end()) return false;
    if (!presentingViewController() || isBeingPresented() || isBeingDismissed()) return false;
    tapped_ = true;
    dismiss(true, [action] {
        if (const UIAlertAction::Handler& handler = action->handler()) {
            // A copy: the handler may release the alert and with it the action's last owner.
            UIAlertAction::Handler run = handler;
            run(*action);
        }
    });
    return true;
}

} // namespace UIKit
