#pragma once

#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace UIKit {

// One line of editable text (headless: no caret or selection; typing is the keyboard's
// insertText and deleteBackward at the end of the text). Made with UIKit::make<UITextField>();
// main thread only.
//
// Events: editingDidBegin when it becomes first responder, editingDidEnd when it resigns it,
// editingChanged after each insertText or deleteBackward that changed the text (setText sends
// nothing, as on the platform).
//
// A tap on an enabled field makes it first responder, and its window's keyboard comes up; a
// field that leaves its window resigns.
class UITextField : public UIControl {
public:
    UITextField();
    explicit UITextField(const CoreGraphics::CGRect& frame);
    ~UITextField() override;

    // Empty (never absent) by default.
    const std::string& text() const { return text_; }
    void setText(std::string text);
    bool hasText() const { return !text_.empty(); }
    // Shown while the text is empty.
    const std::optional<std::string>& placeholder() const { return placeholder_; }
    void setPlaceholder(std::optional<std::string> placeholder);
    bool isSecureTextEntry() const { return secureTextEntry_; }
    void setSecureTextEntry(bool secure);

    // None by default (the text then measures in the 12-point system font).
    const UIFontRef& font() const { return font_; }
    void setFont(UIFontRef font);
    const UIColorRef& textColor() const { return textColor_; }
    void setTextColor(UIColorRef color);

    // MARK: Keyboard input

    // As a key press: appended to the text; then editingChanged. Empty text changes nothing.
    void insertText(std::string_view text);
    // Removes the last user-perceived character; then editingChanged. Nothing on empty text.
    void deleteBackward();

    // MARK: Editing

    // True while first responder.
    bool isEditing() const { return editing_; }
    // While enabled.
    bool canBecomeFirstResponder() const override { return isEnabled(); }

    // A touch lifted inside (as the control counts it) begins editing.
    void endTracking(const UITouch* touch, const UIEvent* event) override;

    // The shown text (the placeholder when empty; a bullet per character when secure) one line
    // of the font high.
    CoreGraphics::CGSize sizeThatFits(CoreGraphics::CGSize size) const override;
    CoreGraphics::CGSize intrinsicContentSize() const override;

private:
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;
    void textDidChange();

    std::string text_;
    std::optional<std::string> placeholder_;
    UIFontRef font_;
    UIColorRef textColor_;
    bool secureTextEntry_ = false;
    bool editing_ = false;
};

} // namespace UIKit
