/*
 * Keeps editable, scrollable text as an attributed string and sizes it with the container's
 * padding and the view's insets. Changes that affect the size, including those the text container
 * reports through its callback, end in textLayoutDidChange. Whether scrolling is on decides if the
 * view has an intrinsic size, and whether it is editable decides if touches go to the scroll view
 * or begin editing. The responder callbacks keep the editing flag and post the matching
 * notifications.
 */
#include "Platform/UIKit/Controls/UITextView.hpp"

#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "Platform/UIKit/Controls/Detail/EditableTextFont.hpp"
#include "Platform/UIKit/Controls/Detail/ScreenPixels.hpp"
#include "Platform/UIKit/Text/NSMutableAttributedString.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace UIKit {

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGSize;

constexpr CGFloat unlimited = std::numeric_limits<CGFloat>::max();
// A line narrower than anything still wraps: every character then takes a line of its own.
constexpr CGFloat narrowestLine = 1e-6;

const UIFontRef& defaultFont() { return detail::defaultEditableTextFont(); }

} // namespace

UITextView::UITextView() : UITextView(CoreGraphics::CGRect::zero()) {}

UITextView::UITextView(const CoreGraphics::CGRect& frame) : UIScrollView(frame) {
    // The container lives and dies with this view.
    textContainer_->setDidChange([this] { textLayoutDidChange(); });
}

UITextView::~UITextView() = default;

NSAttributedStringAttributes UITextView::plainTextAttributes() const {
    NSAttributedStringAttributes attributes;
    // The font field may stay null; the default is filled in wherever a font is needed. A null
    // colour leaves the attribute out altogether.
    attributes.set(NSAttributedStringKey::font(), font_ ? font_ : defaultFont());
    if (textColor_) attributes.set(NSAttributedStringKey::foregroundColor(), textColor_);
    attributes.set(NSAttributedStringKey::paragraphStyle(), NSParagraphStyle{textAlignment_});
    return attributes;
}

void UITextView::setText(std::string text) {
    attributedText_ = NSAttributedString(text, plainTextAttributes());
    textLayoutDidChange();
}

void UITextView::setAttributedText(NSAttributedString text) {
    attributedText_ = std::move(text);
    textLayoutDidChange();
}

void UITextView::applyToWholeText(const NSAttributedStringKey& key, NSAttributedStringValue value) {
    if (attributedText_.length() == 0) return;
    NSMutableAttributedString copy = attributedText_.mutableCopy();
    copy.addAttribute(key, std::move(value), NSRange{0, copy.length()});
    attributedText_ = std::move(copy);
}

void UITextView::setFont(UIFontRef font) {
    noteExplicitValue("font");
    font_ = std::move(font);
    // A null font writes the default over the whole text, or the characters would keep the font
    // set before.
    applyToWholeText(NSAttributedStringKey::font(), font_ ? font_ : defaultFont());
    textLayoutDidChange();
}

void UITextView::setTextColor(UIColorRef color) {
    noteExplicitValue("textColor");
    textColor_ = std::move(color);
    if (textColor_) applyToWholeText(NSAttributedStringKey::foregroundColor(), textColor_);
}

void UITextView::setTextAlignment(NSTextAlignment alignment) {
    textAlignment_ = alignment;
    applyToWholeText(NSAttributedStringKey::paragraphStyle(), NSParagraphStyle{alignment});
}

void UITextView::setTextContainerInset(const UIEdgeInsets& inset) {
    const UIEdgeInsets finite = finiteOrZero(inset);
    // The cleaned inset is what gets compared and stored, so repeating the same input asks for no
    // new layout.
    if (finite == textContainerInset_) return;
    textContainerInset_ = finite;
    textLayoutDidChange();
}

void UITextView::setScrollEnabled(bool enabled) {
    if (enabled == isScrollEnabled()) return;
    UIScrollView::setScrollEnabled(enabled);
    // The intrinsic size depends on this flag, so it is invalidated after the base class has taken
    // the new value.
    invalidateIntrinsicContentSize();
}

void UITextView::textLayoutDidChange() {
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

CGSize UITextView::sizeThatFits(CGSize size) const {
    const UIEdgeInsets& inset = textContainerInset_;
    const CGFloat padding = textContainer_->lineFragmentPadding();
    // Padding counts once on each side: insets of 8 and 8 with a padding of 5 take 26, leaving 74
    // for text in a width of 100.
    const CGFloat horizontal = inset.left + inset.right + 2 * padding;
    const bool limited = std::isfinite(size.width) && size.width > 0;

    CGSize text;
    if (attributedText_.length() == 0) {
        const UIFontRef& font = font_ ? font_ : defaultFont();
        // Empty text still gets the height of one line. The descender is negative below the
        // baseline, so subtracting it adds: 12 and -3 give 15.
        text = {0, font->ascender() - font->descender()};
    } else {
        // A line width of 0 means no limit, so a limited width must stay above it. A proposal of
        // 20 less 26 would be -6 and becomes the narrowest line instead, which still wraps.
        const CGFloat lineWidth = limited ? std::max(size.width - horizontal, narrowestLine) : 0;
        text = attributedText_.boundingRect({lineWidth, unlimited}, NSStringDrawingOptions::usesLineFragmentOrigin()).size;
    }
    // A limited width is returned in full even when the text is narrower; otherwise the text's own
    // width decides. The lower bound of 0 matters when negative insets outweigh the text.
    const CGFloat width = limited ? size.width : std::max<CGFloat>(text.width + horizontal, 0);
    const CGFloat height = std::max<CGFloat>(text.height + inset.top + inset.bottom, 0);
    return {detail::ceilToScreenPixels(width), detail::ceilToScreenPixels(height)};
}

CGSize UITextView::intrinsicContentSize() const {
    if (isScrollEnabled()) return {noIntrinsicMetric, noIntrinsicMetric};
    // Before the view has a width, the 0 in its bounds counts as no limit and the text is measured
    // unwrapped.
    return sizeThatFits({bounds().size.width, unlimited});
}

// MARK: Editing

const Foundation::NotificationName& UITextView::textDidBeginEditingNotification() {
    static const Foundation::NotificationName name("UITextViewTextDidBeginEditingNotification");
    return name;
}

const Foundation::NotificationName& UITextView::textDidEndEditingNotification() {
    static const Foundation::NotificationName name("UITextViewTextDidEndEditingNotification");
    return name;
}

void UITextView::setEditable(bool editable) {
    editable_ = editable;
    // A view that is first responder when editing is turned off resigns here, as it could no
    // longer be typed in.
    if (!editable_ && isFirstResponder()) resign(*this, true);
}

void UITextView::didBecomeFirstResponder() {
    if (editing_) return;
    editing_ = true;
    // The flag is set before posting, so an observer already finds the view editing.
    // shared_from_this needs the view to be owned by a shared pointer.
    Foundation::NotificationCenter::default_()->post(textDidBeginEditingNotification(), shared_from_this());
}

void UITextView::didResignFirstResponder() {
    if (!editing_) return;
    editing_ = false;
    Foundation::NotificationCenter::default_()->post(textDidEndEditingNotification(), shared_from_this());
}

// An editable view keeps its touches; one lifted on it begins editing.
void UITextView::touchesBegan(const UITouchSet& touches, const UIEvent* event) {
    if (!editable_) UIScrollView::touchesBegan(touches, event);
}

void UITextView::touchesMoved(const UITouchSet& touches, const UIEvent* event) {
    if (!editable_) UIScrollView::touchesMoved(touches, event);
}

void UITextView::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    if (!editable_) {
        UIScrollView::touchesEnded(touches, event);
        return;
    }
    // One touch inside is enough: with two lifted, one outside and one on the view, editing
    // begins. Null entries are skipped, and locations are taken in the view's own coordinates.
    const bool liftedOnIt = std::any_of(touches.begin(), touches.end(), [this, event](const auto& touch) {
        return touch && pointInside(touch->location(this), event);
    });
    if (liftedOnIt) becomeFirstResponder();
}

void UITextView::touchesCancelled(const UITouchSet& touches, const UIEvent* event) {
    // For an editable view a cancelled touch is dropped: it neither scrolls nor begins editing.
    if (!editable_) UIScrollView::touchesCancelled(touches, event);
}

} // namespace UIKit
