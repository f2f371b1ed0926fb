#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Alerts/UIAlertControllerStyle.hpp"

#include <memory>
#include <vector>

namespace UIKit {
class UILabel;
class UITextField;
class UIView;
} // namespace UIKit

namespace UIKit::detail {

class AlertActionButton;

// Where an alert's parts go in its view: a card with the title, the message and the text fields
// above the buttons, centred in the view for an alert, at the bottom for an action sheet. An
// alert's two buttons share a row while both titles fit on one line in half the width, the
// cancel one leftmost (leading); else the buttons are a column with cancel last (in an action
// sheet it stands apart below the others).
class AlertContentLayout {
public:
    AlertContentLayout() = delete;

    static constexpr CoreGraphics::CGFloat alertWidth = 302;
    static constexpr CoreGraphics::CGFloat sheetMargin = 8;
    static constexpr CoreGraphics::CGFloat contentInset = 16;
    static constexpr CoreGraphics::CGFloat alertButtonHeight = 44;
    static constexpr CoreGraphics::CGFloat sheetButtonHeight = 57;
    // The least room kept on each side of a title in a row of two.
    static constexpr CoreGraphics::CGFloat rowTitleInset = 8;

    // Title and message may be null (not shown); buttons in the order their actions were added.
    static void apply(UIView& view, UIAlertControllerStyle style, UILabel* title, UILabel* message,
                      const std::vector<std::shared_ptr<UITextField>>& textFields,
                      const std::vector<std::shared_ptr<AlertActionButton>>& buttons);
};

} // namespace UIKit::detail
