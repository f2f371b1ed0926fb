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
// above the buttons, centred in the view for an alert, at the bottom for an action sheet. The
// cancel button goes where the platform puts it: leftmost (leading) of an alert's row of two,
// last of a column (an alert of one or more than two buttons, an action sheet, where it stands
// apart below the others).
class AlertContentLayout {
public:
    AlertContentLayout() = delete;

    static constexpr CoreGraphics::CGFloat alertWidth = 302;
    static constexpr CoreGraphics::CGFloat sheetMargin = 8;
    static constexpr CoreGraphics::CGFloat contentInset = 16;
    static constexpr CoreGraphics::CGFloat alertButtonHeight = 44;
    static constexpr CoreGraphics::CGFloat sheetButtonHeight = 57;

    // The buttons in the order they show, leading to trailing for a row, top to bottom for a
    // column.
    static std::vector<std::shared_ptr<AlertActionButton>> ordered(
        UIAlertControllerStyle style, const std::vector<std::shared_ptr<AlertActionButton>>& buttons);
    // Whether the buttons stand side by side.
    static bool isRow(UIAlertControllerStyle style, size_t buttonCount);

    // Title and message may be null (not shown); buttons in the order their actions were added.
    static void apply(UIView& view, UIAlertControllerStyle style, UILabel* title, UILabel* message,
                      const std::vector<std::shared_ptr<UITextField>>& textFields,
                      const std::vector<std::shared_ptr<AlertActionButton>>& buttons);
};

} // namespace UIKit::detail
