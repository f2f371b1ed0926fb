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

class UITextField;

// An alert or an action sheet: a title, a message and its actions, presented modally over the
// presenter (which stays on screen). Made with UIKit::make<UIAlertController>(title, message,
// style). A tap on an action dismisses the alert (animated) and then runs the action's handler,
// once; further taps while it goes are ignored. An action sheet has a popover presentation
// controller that holds its anchor; an alert has none. An alert may have text fields, shown in
// its view in the order added, the first one taking the keyboard once the alert has appeared.
// Main thread only.
class UIAlertController : public UIViewController {
public:
    using Style = UIAlertControllerStyle;
    using TextFieldConfiguration = std::function<void(UITextField& textField)>;

    // Where the text fields are: a column of this width, centred in the alert's view, each field
    // textFieldHeight high and textFieldSpacing below the one before.
    static constexpr CoreGraphics::CGFloat textFieldWidth = 270;
    static constexpr CoreGraphics::CGFloat textFieldHeight = 24;
    static constexpr CoreGraphics::CGFloat textFieldSpacing = 8;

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

protected:
    void setUp() override;

private:
    void refuseAlert(const std::string& message) const;
    void layoutTextFields();

    std::optional<std::string> message_;
    Style preferredStyle_;
    std::vector<std::shared_ptr<UIAlertAction>> actions_;
    std::shared_ptr<UIAlertAction> preferredAction_;
    std::shared_ptr<UIPopoverPresentationController> popover_;
    std::vector<std::shared_ptr<UITextField>> textFields_;
    bool tapped_ = false;
};

} // namespace UIKit
