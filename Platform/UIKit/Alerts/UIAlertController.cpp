#include "Platform/UIKit/Alerts/UIAlertController.hpp"

#include "Platform/Foundation/Logging/OSLog.hpp"
#include "Platform/UIKit/Controls/UITextField.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"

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

void UIAlertController::addTextField(const TextFieldConfiguration& configurationHandler) {
    if (preferredStyle_ != Style::alert) {
        return refuseAlert("UIAlertController: text fields can only be added to an alert");
    }
    auto field = make<UITextField>();
    textFields_.push_back(field);
    if (configurationHandler) configurationHandler(*field);
    if (const auto& view = viewIfLoaded()) {
        view->addSubview(field);
        layoutTextFields();
    }
}

void UIAlertController::viewDidLoad() {
    UIViewController::viewDidLoad();
    for (const auto& field : textFields_) viewIfLoaded()->addSubview(field);
    layoutTextFields();
}

void UIAlertController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    layoutTextFields();
}

void UIAlertController::layoutTextFields() {
    const auto& view = viewIfLoaded();
    if (!view || textFields_.empty()) return;
    const CoreGraphics::CGRect area = view->bounds();
    const auto count = static_cast<CoreGraphics::CGFloat>(textFields_.size());
    const CoreGraphics::CGFloat height = count * textFieldHeight + (count - 1) * textFieldSpacing;
    const CoreGraphics::CGFloat x = area.origin.x + (area.size.width - textFieldWidth) / 2;
    CoreGraphics::CGFloat y = area.origin.y + (area.size.height - height) / 2;
    for (const auto& field : textFields_) {
        field->setFrame({{x, y}, {textFieldWidth, textFieldHeight}});
        y += textFieldHeight + textFieldSpacing;
    }
}

void UIAlertController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    if (!textFields_.empty()) textFields_.front()->becomeFirstResponder();
}

void UIAlertController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    for (const auto& field : textFields_) {
        if (field->isFirstResponder()) field->resignFirstResponder();
    }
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
