#pragma once

#include "Platform/UIKit/Alerts/UIAlertAction.hpp"
#include "Platform/UIKit/Alerts/UIAlertControllerStyle.hpp"
#include "Platform/UIKit/Alerts/UIPopoverPresentationController.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UIKit {

class UILabel;
class UITextField;

namespace detail {
class AlertActionButton;
}

// An alert or an action sheet: a title, a message and its actions, presented modally over the
// presenter (which stays on screen). Made with UIKit::make<UIAlertController>(title, message,
// style). Its view shows the title and the message as labels and each action as a button, the
// cancel action where the platform puts it (the leading one of an alert's two, else the last). A
// tap on a button (or tapAction) dismisses the alert (animated) and then runs the action's
// handler, once; further taps while it goes are ignored, and a disabled action's button does not
// react. An action sheet has a popover presentation controller that holds its anchor; an alert
// has none. An alert may have text fields, shown in its view in the order added, between the
// message and the buttons, the first one taking the keyboard once the alert has appeared. Main
// thread only.
class UIAlertController : public UIViewController {
public:
    using Style = UIAlertControllerStyle;
    using TextFieldConfiguration = std::function<void(UITextField& textField)>;

    // Where the text fields are: a column of this width, centred in the alert, each field
    // textFieldHeight high and textFieldSpacing below the one before.
    static constexpr CoreGraphics::CGFloat textFieldWidth = 270;
    static constexpr CoreGraphics::CGFloat textFieldHeight = 24;
    static constexpr CoreGraphics::CGFloat textFieldSpacing = 8;

    UIAlertController(std::optional<std::string> title, std::optional<std::string> message, Style preferredStyle);
    ~UIAlertController() override;

    void setTitle(std::optional<std::string> title) override;
    const std::optional<std::string>& message() const { return message_; }
    void setMessage(std::optional<std::string> message);
    Style preferredStyle() const { return preferredStyle_; }

    // In the order added. A null action, one added before, and a second cancel action are
    // refused (logged).
    void addAction(const std::shared_ptr<UIAlertAction>& action);
    const std::vector<std::shared_ptr<UIAlertAction>>& actions() const { return actions_; }
    // Must be one of actions() (else refused, logged); null clears it.
    const std::shared_ptr<UIAlertAction>& preferredAction() const { return preferredAction_; }
    void setPreferredAction(std::shared_ptr<UIAlertAction> action);

    // Alerts only: an action sheet refuses it (logged). The handler configures the new field
    // before it returns.
    void addTextField(const TextFieldConfiguration& configurationHandler = nullptr);
    // In the order added; empty for none.
    const std::vector<std::shared_ptr<UITextField>>& textFields() const { return textFields_; }

    // Action sheets only; null for an alert.
    const std::shared_ptr<UIPopoverPresentationController>& popoverPresentationController() const { return popover_; }

    // What a tap on the action's button does. False (nothing happens) when the action is not
    // one of this alert's, is disabled, or the alert is not presented and at rest (being
    // presented, being dismissed, or already tapped).
    bool tapAction(const std::shared_ptr<UIAlertAction>& action);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;

protected:
    void setUp() override;

private:
    void refuseAlert(const std::string& message) const;
    void updateTextLabels();
    void rebuildButtons();
    void layoutContent();

    std::optional<std::string> message_;
    Style preferredStyle_;
    std::vector<std::shared_ptr<UIAlertAction>> actions_;
    std::shared_ptr<UIAlertAction> preferredAction_;
    std::shared_ptr<UIPopoverPresentationController> popover_;
    std::vector<std::shared_ptr<UITextField>> textFields_;
    // While the view is loaded.
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UILabel> messageLabel_;
    std::vector<std::shared_ptr<detail::AlertActionButton>> buttons_;
    bool tapped_ = false;
};

} // namespace UIKit
