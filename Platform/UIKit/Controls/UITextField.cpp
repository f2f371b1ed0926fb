/*
 * Holds one line of editable text and reports edits as control events. Changes that affect the
 * size end in textDidChange, which invalidates the intrinsic size and asks for layout; only
 * insertText and deleteBackward go on to send editingChanged. A touch lifted inside asks for first
 * responder status, and the responder callbacks keep the editing flag and send the begin and end
 * events.
 */
#include "Platform/UIKit/Controls/UITextField.hpp"

#include "Platform/Foundation/Text/TextUtilities.hpp"
#include "Platform/UIKit/Controls/Detail/EditableTextFont.hpp"
#include "Platform/UIKit/Controls/Detail/ScreenPixels.hpp"
#include "Platform/UIKit/Controls/Detail/TextFieldDisplayedText.hpp"
#include "Platform/UIKit/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Text/NSAttributedStringKey.hpp"

namespace UIKit {

using CoreGraphics::CGSize;

UITextField::UITextField() : UITextField(CoreGraphics::CGRect::zero()) {}
UITextField::UITextField(const CoreGraphics::CGRect& frame) : UIControl(frame) {}
UITextField::~UITextField() = default;

void UITextField::setText(std::string text) {
    text_ = std::move(text);
    textDidChange();
}

void UITextField::setPlaceholder(std::optional<std::string> placeholder) {
    placeholder_ = std::move(placeholder);
    textDidChange();
}

void UITextField::setSecureTextEntry(bool secure) {
    secureTextEntry_ = secure;
    textDidChange();
}

void UITextField::setFont(UIFontRef font) {
    noteExplicitValue("font");
    font_ = std::move(font);
    textDidChange();
}

void UITextField::setTextColor(UIColorRef color) {
    noteExplicitValue("textColor");
    textColor_ = std::move(color);
}

void UITextField::insertText(std::string_view text) {
    if (text.empty()) return;
    text_.append(text);
    textDidChange();
    // Sent last, so an action that reads the text sees the new one.
    sendActions(UIControlEvent::editingChanged());
}

void UITextField::deleteBackward() {
    if (text_.empty()) return;
    // Cuts at a character boundary, not a byte: an e followed by a two-byte combining accent loses
    // all three bytes at once.
    text_.resize(Foundation::lastGraphemeStart(text_));
    textDidChange();
    sendActions(UIControlEvent::editingChanged());
}

void UITextField::didBecomeFirstResponder() {
    // The flag keeps begin and end events paired when a callback is repeated.
    if (editing_) return;
    editing_ = true;
    sendActions(UIControlEvent::editingDidBegin());
}

void UITextField::didResignFirstResponder() {
    if (!editing_) return;
    editing_ = false;
    sendActions(UIControlEvent::editingDidEnd());
}

void UITextField::endTracking(const UITouch* touch, const UIEvent* event) {
    UIControl::endTracking(touch, event);
    if (touch != nullptr && isTouchInside()) becomeFirstResponder();
}

void UITextField::textDidChange() {
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

CGSize UITextField::sizeThatFits(CGSize) const {
    const UIFontRef& font = font_ ? font_ : detail::defaultEditableTextFont();
    const std::string shown = detail::displayedText(*this);
    NSAttributedStringAttributes attributes;
    attributes.set(NSAttributedStringKey::font(), font);
    // An empty field has no width but keeps the font's line height, so it does not collapse.
    const CoreGraphics::CGFloat width = shown.empty() ? 0 : NSAttributedString(shown, attributes).size().width;
    return {detail::ceilToScreenPixels(width), detail::ceilToScreenPixels(font->lineHeight())};
}

CGSize UITextField::intrinsicContentSize() const { return sizeThatFits({noIntrinsicMetric, noIntrinsicMetric}); }

} // namespace UIKit
