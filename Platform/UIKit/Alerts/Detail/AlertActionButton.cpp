/*
 * Shows one alert action as a button with a centred title. Setup builds the label from the action
 * and adds the button to the action's own list; the title colour is worked out again whenever the
 * enabled state is set.
 */
#include "Platform/UIKit/Alerts/Detail/AlertActionButton.hpp"

#include "Platform/UIKit/Alerts/UIAlertAction.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/View/Make.hpp"

namespace UIKit::detail {

AlertActionButton::AlertActionButton(std::shared_ptr<UIAlertAction> action, bool preferred)
    : action_(std::move(action)), preferred_(preferred) {}

AlertActionButton::~AlertActionButton() = default;

void AlertActionButton::setUp() {
    UIControl::setUp();
    titleLabel_ = make<UILabel>();
    titleLabel_->setText(action_->title());
    titleLabel_->setTextAlignment(NSTextAlignment::center);
    const bool bold = preferred_ || action_->style() == UIAlertAction::Style::cancel;
    titleLabel_->setFont(UIFont::systemFont(17, bold ? UIFont::Weight::semibold() : UIFont::Weight::regular()));
    addSubview(titleLabel_);
    // Calls the base version because the colour is applied once, at the end of setup.
    UIControl::setEnabled(action_->isEnabled());
    // Follows the action from now on, beside the buttons of other alerts that show it.
    std::erase_if(action_->buttons_, [](const std::weak_ptr<UIControl>& button) { return button.expired(); });
    // shared_from_this() needs an owning shared_ptr, so this cannot move into the constructor. The
    // list holds weak pointers, so the action does not keep its buttons alive.
    action_->buttons_.push_back(std::static_pointer_cast<UIControl>(shared_from_this()));
    applyTitleColor();
}

// Needs setUp() to have run, since recolouring uses the label.
void AlertActionButton::setEnabled(bool enabled) {
    UIControl::setEnabled(enabled);
    applyTitleColor();
}

void AlertActionButton::applyTitleColor() {
    // Checked first, so a disabled destructive action shows grey, not red.
    if (!isEnabled()) {
        titleLabel_->setTextColor(UIColor::make(0.56, 0.56, 0.58, 1));
    } else if (action_->style() == UIAlertAction::Style::destructive) {
        titleLabel_->setTextColor(UIColor::make(1, 0.23, 0.19, 1));
    } else {
        titleLabel_->setTextColor(UIColor::make(0, 0.48, 1, 1));
    }
}

void AlertActionButton::layoutSubviews() {
    UIControl::layoutSubviews();
    titleLabel_->setFrame(bounds());
}

} // namespace UIKit::detail
