/*
 * Places an alert's parts in two passes. The text part and the buttons are first stacked downwards
 * from y = 0 with their final x, which gives the height of the whole; one vertical offset worked
 * out from that height then moves each part into place. Whether the buttons form a row is settled
 * before they are ordered, because the cancel button goes to opposite ends in a row and in a
 * column. No state is kept, and each frame is set afresh before it is shifted, so repeated calls
 * do not add up.
 */
#include "Platform/UIKit/Alerts/Detail/AlertContentLayout.hpp"

#include "Platform/UIKit/Alerts/Detail/AlertActionButton.hpp"
#include "Platform/UIKit/Alerts/UIAlertAction.hpp"
#include "Platform/UIKit/Alerts/UIAlertController.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Controls/UITextField.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <algorithm>
#include <limits>

namespace UIKit::detail {

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

constexpr CGFloat textTopPadding = 20;
constexpr CGFloat textBottomPadding = 20;
constexpr CGFloat titleMessageSpacing = 4;
constexpr CGFloat fieldsTopSpacing = 16;
constexpr CGFloat sheetCancelSpacing = 8;

bool isCancel(const std::shared_ptr<AlertActionButton>& button) {
    return button->action()->style() == UIAlertAction::Style::cancel;
}

// Lays the text part out from y = 0 of a card of the width; answers its height.
CGFloat layoutText(CGFloat cardX, CGFloat width, UILabel* title, UILabel* message,
                   const std::vector<std::shared_ptr<UITextField>>& textFields) {
    // Without any text the padding goes too, so the buttons start at the very top of the card.
    if (!title && !message && textFields.empty()) return 0;
    const CGFloat textWidth = width - 2 * AlertContentLayout::contentInset;
    const CGFloat unbounded = std::numeric_limits<CGFloat>::max();
    CGFloat y = textTopPadding;
    for (UILabel* label : {title, message}) {
        if (!label) continue;
        // The gap belongs between the two labels, so a message without a title starts right at the
        // top padding.
        if (label == message && title) y += titleMessageSpacing;
        // With the height unbounded, the label wraps at the text width (302 - 2 * 16 = 270 in an
        // alert) and reports all the height it needs.
        const CGFloat height = label->sizeThatFits({textWidth, unbounded}).height;
        label->setFrame({{cardX + AlertContentLayout::contentInset, y}, {textWidth, height}});
        y += height;
    }
    if (!textFields.empty()) {
        if (title || message) y += fieldsTopSpacing;
        const CGFloat fieldX = cardX + (width - UIAlertController::textFieldWidth) / 2;
        for (size_t i = 0; i < textFields.size(); ++i) {
            if (i > 0) y += UIAlertController::textFieldSpacing;
            textFields[i]->setFrame(
                {{fieldX, y}, {UIAlertController::textFieldWidth, UIAlertController::textFieldHeight}});
            y += UIAlertController::textFieldHeight;
        }
    }
    // Two fields without labels give 20 + 24 + 8 + 24 + 20 = 96.
    return y + textBottomPadding;
}

void shiftDown(UIView& view, CGFloat dy) {
    view.setFrame(view.frame().offsetBy(0, dy));
}

using Buttons = std::vector<std::shared_ptr<AlertActionButton>>;

// Whether the buttons stand side by side: an alert's two, when each title fits its half.
bool isRow(UIAlertControllerStyle style, const Buttons& buttons) {
    if (style != UIAlertControllerStyle::alert || buttons.size() != 2) return false;
    // 302 / 2 - 2 * 8 = 135: one title wider than that puts both buttons in a column.
    const CGFloat room = AlertContentLayout::alertWidth / 2 - 2 * AlertContentLayout::rowTitleInset;
    return std::all_of(buttons.begin(), buttons.end(), [room](const std::shared_ptr<AlertActionButton>& button) {
        return button->titleLabel()->intrinsicContentSize().width <= room;
    });
}

// The buttons in the order they show, leading to trailing for a row, top to bottom for a column.
Buttons ordered(bool row, const Buttons& buttons) {
    // A copy, since the caller's list has to stay in the order the actions were added.
    Buttons order = buttons;
    const auto cancel = std::find_if(order.begin(), order.end(), isCancel);
    if (cancel == order.end()) return order;
    if (row) {
        // Moves cancel to the front and keeps the rest in order: [OK, Cancel] becomes [Cancel,
        // OK].
        std::rotate(order.begin(), cancel, cancel + 1);
    } else {
        // Moves cancel to the end: [A, Cancel, B] becomes [A, B, Cancel].
        std::rotate(cancel, cancel + 1, order.end());
    }
    return order;
}

} // namespace

void AlertContentLayout::apply(UIView& view, UIAlertControllerStyle style, UILabel* title, UILabel* message,
                               const std::vector<std::shared_ptr<UITextField>>& textFields,
                               const std::vector<std::shared_ptr<AlertActionButton>>& buttons) {
    const CGRect area = view.bounds();
    const bool sheet = style == UIAlertControllerStyle::actionSheet;
    // A sheet fills the view but for its margins, 320 giving 304; the floor of 0 keeps a very
    // narrow view from producing a negative width.
    const CGFloat width = sheet ? std::max<CGFloat>(area.size.width - 2 * sheetMargin, 0) : alertWidth;
    const CGFloat x = area.origin.x + (area.size.width - width) / 2;
    const CGFloat buttonHeight = sheet ? sheetButtonHeight : alertButtonHeight;

    // Laid out from the card's top at y = 0, then moved down into place.
    CGFloat y = layoutText(x, width, title, message, textFields);
    const bool row = isRow(style, buttons);
    const auto order = ordered(row, buttons);
    if (row) {
        const bool rightToLeft = view.effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft;
        const CGFloat half = width / 2;
        for (size_t i = 0; i < order.size(); ++i) {
            // Right to left, index 0 (cancel) gets slot 1, the right half, which is the leading
            // side there.
            const size_t slot = rightToLeft ? order.size() - 1 - i : i;
            order[i]->setFrame({{x + static_cast<CGFloat>(slot) * half, y}, {half, buttonHeight}});
        }
        y += buttonHeight;
    } else {
        for (const auto& button : order) {
            if (sheet && isCancel(button)) y += sheetCancelSpacing;
            button->setFrame({{x, y}, {width, buttonHeight}});
            y += buttonHeight;
        }
    }

    // With y = 200 in a view 600 high at origin 0 and a bottom inset of 34, a sheet starts at 600
    // - 34 - 8 - 200 = 358 and an alert at (600 - 200) / 2 = 200.
    const CGFloat top = sheet ? area.origin.y + area.size.height - view.safeAreaInsets().bottom - sheetMargin - y
                              : area.origin.y + (area.size.height - y) / 2;
    for (UILabel* label : {title, message}) {
        if (label) shiftDown(*label, top);
    }
    for (const auto& field : textFields) shiftDown(*field, top);
    for (const auto& button : buttons) shiftDown(*button, top);
}

} // namespace UIKit::detail
