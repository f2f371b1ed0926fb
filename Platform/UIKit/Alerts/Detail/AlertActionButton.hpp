#pragma once

#include "Platform/UIKit/Controls/UIControl.hpp"

#include <memory>

namespace UIKit {
class UIAlertAction;
class UILabel;
} // namespace UIKit

namespace UIKit::detail {

// One action of an alert as a person sees it: its title in a label filling the button, tinted
// by the action's style, greyed while the action is disabled. The alert adds the targets.
class AlertActionButton : public UIControl {
public:
    AlertActionButton(std::shared_ptr<UIAlertAction> action, bool preferred);
    ~AlertActionButton() override;

    const std::shared_ptr<UIAlertAction>& action() const { return action_; }
    const std::shared_ptr<UILabel>& titleLabel() const { return titleLabel_; }

    void setEnabled(bool enabled) override;
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    void applyTitleColor();

    std::shared_ptr<UIAlertAction> action_;
    bool preferred_;
    std::shared_ptr<UILabel> titleLabel_;
};

} // namespace UIKit::detail
