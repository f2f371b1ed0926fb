/*
 * Keeps an alert's texts, actions and fields apart from the views that show them. What is set
 * before the view loads is only stored; viewDidLoad builds the views from it, and later changes
 * update them and lay the content out again at once. Buttons are rebuilt as a whole, while labels
 * are kept and given new text. A tap goes from the button's target to tapAction, which checks the
 * alert's state, dismisses it and runs the handler from the dismissal's completion.
 */
#include "Platform/UIKit/Alerts/UIAlertController.hpp"

#include "Platform/Foundation/Logging/OSLog.hpp"
#include "Platform/UIKit/Alerts/Detail/AlertActionButton.hpp"
#include "Platform/UIKit/Alerts/Detail/AlertContentLayout.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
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

std::shared_ptr<UILabel> makeTextLabel(UIFontRef font) {
    auto label = make<UILabel>();
    // Zero means no limit on lines, so a long text wraps instead of being cut.
    label->setNumberOfLines(0);
    label->setTextAlignment(NSTextAlignment::center);
    label->setFont(std::move(font));
    return label;
}

} // namespace
} // namespace detail

UIAlertController::UIAlertController(std::optional<std::string> title, std::optional<std::string> message,
                                     Style preferredStyle)
    : message_(std::move(message)), preferredStyle_(preferredStyle) {
    // Names the base version because this class's override would also update the labels, and no
    // view is loaded during construction.
    UIViewController::setTitle(std::move(title));
    // The presenter stays on screen below an alert.
    setModalPresentationStyle(preferredStyle == Style::actionSheet ? UIModalPresentationStyle::popover
                                                                   : UIModalPresentationStyle::overFullScreen);
}

UIAlertController::~UIAlertController() = default;

// The popover is made here and not in the constructor because shared_from_this needs a shared_ptr
// that already owns the object. The popover refers back weakly, so the two do not keep each other
// alive.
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
    // Compares pointers: two actions with equal titles are different actions.
    if (std::find(actions_.begin(), actions_.end(), action) != actions_.end()) {
        return refuseAlert("UIAlertController: an action is added once");
    }
    if (action->style() == UIAlertAction::Style::cancel &&
        std::any_of(actions_.begin(), actions_.end(),
                    [](const auto& a) { return a->style() == UIAlertAction::Style::cancel; })) {
        return refuseAlert("UIAlertController: an alert has at most one cancel action");
    }
    actions_.push_back(action);
    // Before the view is loaded there is nothing to rebuild; viewDidLoad makes the buttons for the
    // actions stored so far.
    if (viewIfLoaded()) rebuildButtons();
}

void UIAlertController::setTitle(std::optional<std::string> title) {
    UIViewController::setTitle(std::move(title));
    updateTextLabels();
}

void UIAlertController::setMessage(std::optional<std::string> message) {
    message_ = std::move(message);
    updateTextLabels();
}

// Makes, updates or drops each label to match its text. An absent text removes the label, so that
// the layout leaves no room for it; an empty string keeps the label.
void UIAlertController::updateTextLabels() {
    const auto& view = viewIfLoaded();
    if (!view) return;
    const auto show = [&view](std::shared_ptr<UILabel>& label, const std::optional<std::string>& text, UIFontRef font) {
        if (!text) {
            if (label) label->removeFromSuperview();
            label.reset();
            return;
        }
        if (!label) {
            // The font is applied only when the label is made; later calls change just the text.
            label = detail::makeTextLabel(std::move(font));
            view->addSubview(label);
        }
        label->setText(text);
    };
    show(titleLabel_, title(), UIFont::systemFont(17, UIFont::Weight::semibold()));
    show(messageLabel_, message_, UIFont::systemFont(13));
    layoutContent();
}

// Replaces all the buttons, since whether a button is the preferred one is fixed when it is made.
// Button pointers held from before a call are no longer the ones shown.
void UIAlertController::rebuildButtons() {
    for (const auto& button : buttons_) button->removeFromSuperview();
    buttons_.clear();
    const auto& view = viewIfLoaded();
    if (!view) return;
    // Weak, because the alert owns its buttons and a strong reference from a button back to it
    // would form a cycle.
    const std::weak_ptr<UIAlertController> self = std::static_pointer_cast<UIAlertController>(shared_from_this());
    for (const auto& action : actions_) {
        auto button = make<detail::AlertActionButton>(action, action == preferredAction_);
        button->addTarget(self, Selector("alertActionTapped:"), [](UIAlertController& alert, UIControl& sender) {
            // The cast holds because this target is added to AlertActionButton objects only.
            alert.tapAction(static_cast<detail::AlertActionButton&>(sender).action());
        }, UIControlEvent::touchUpInside());
        view->addSubview(button);
        buttons_.push_back(std::move(button));
    }
    layoutContent();
}

void UIAlertController::addTextField(const TextFieldConfiguration& configurationHandler) {
    if (preferredStyle_ != Style::alert) {
        return refuseAlert("UIAlertController: text fields can only be added to an alert");
    }
    auto field = make<UITextField>();
    // Stored before the handler runs, so a handler that looks at textFields() already finds the
    // new field there.
    textFields_.push_back(field);
    if (configurationHandler) configurationHandler(*field);
    if (const auto& view = viewIfLoaded()) {
        view->addSubview(field);
        layoutContent();
    }
}

void UIAlertController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Fields added before loading were only stored; from here on addTextField puts them in the
    // view itself.
    for (const auto& field : textFields_) viewIfLoaded()->addSubview(field);
    rebuildButtons();
    // Comes last, so that its layout pass includes the labels as well as the fields and buttons.
    updateTextLabels();
}

void UIAlertController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    layoutContent();
}

void UIAlertController::traitCollectionDidChange(const std::optional<UITraitCollection>& previous) {
    UIViewController::traitCollectionDidChange(previous);
    // A new layout direction mirrors the row of buttons.
    layoutContent();
}

void UIAlertController::layoutContent() {
    const auto& view = viewIfLoaded();
    if (!view) return;
    detail::AlertContentLayout::apply(*view, preferredStyle_, titleLabel_.get(), messageLabel_.get(), textFields_,
                                      buttons_);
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
    // Null skips the membership check and clears the preference.
    if (action && std::find(actions_.begin(), actions_.end(), action) == actions_.end()) {
        return refuseAlert("UIAlertController: the preferred action must be one of its actions");
    }
    preferredAction_ = std::move(action);
    if (viewIfLoaded()) rebuildButtons();
}

// Refuses without any effect unless the action is enabled and in this alert and the alert is
// presented and at rest. The button's target ignores the result; direct callers can use it.
bool UIAlertController::tapAction(const std::shared_ptr<UIAlertAction>& action) {
    if (!action || !action->isEnabled() || tapped_) return false;
    if (std::find(actions_.begin(), actions_.end(), action) == actions_.end()) return false;
    if (!presentingViewController() || isBeingPresented() || isBeingDismissed()) return false;
    // Set before the dismissal starts, so that a second tap during the animation is refused and no
    // second handler runs.
    tapped_ = true;
    // Captures the action by value, which keeps it alive until the dismissal has completed.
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
