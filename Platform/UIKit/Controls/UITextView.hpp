#pragma once

#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/Foundation/Notifications/NotificationName.hpp"
#include "Platform/UIKit/Controls/NSTextContainer.hpp"
#include "Platform/UIKit/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Text/NSTextAlignment.hpp"
#include "Platform/UIKit/ScrollView/UIScrollView.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Geometry/UIEdgeInsets.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"

#include <memory>
#include <optional>
#include <string>

namespace UIKit {

// Scrollable, optionally editable text (headless: no caret or selection; the text, its
// attributes and the flags are kept as data). Made with UIKit::make<UITextView>(); main thread
// only.
//
// An editable text view takes the touches on it: a tap makes it first responder (its window's
// keyboard comes up), posting textDidBeginEditingNotification; resigning posts
// textDidEndEditingNotification (both with the view as object). It resigns when it stops being
// editable or leaves its window.
//
// The text and the attributed text stay consistent as a label's do: a plain text takes the
// view's font (12-point system font when none is set), colour and alignment; an attributed text
// is kept as given. The text is laid out inside the container inset, with the container's line
// fragment padding at both ends of every line; sizes are rounded up to the main screen's pixels.
class UITextView : public UIScrollView {
public:
    UITextView();
    explicit UITextView(const CoreGraphics::CGRect& frame);
    ~UITextView() override;

    // Empty (never absent) by default, as the platform's.
    std::string text() const { return attributedText_.string(); }
    void setText(std::string text);
    const NSAttributedString& attributedText() const { return attributedText_; }
    void setAttributedText(NSAttributedString text);

    // None by default (the text then measures in the 12-point system font).
    const UIFontRef& font() const { return font_; }
    void setFont(UIFontRef font);
    const UIColorRef& textColor() const { return textColor_; }
    void setTextColor(UIColorRef color);
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment);

    // 8 points above and below, none at the sides by default; non-finite sides count as 0.
    const UIEdgeInsets& textContainerInset() const { return textContainerInset_; }
    void setTextContainerInset(const UIEdgeInsets& inset);
    NSTextContainer& textContainer() { return *textContainer_; }
    const NSTextContainer& textContainer() const { return *textContainer_; }

    bool isEditable() const { return editable_; }
    void setEditable(bool editable);
    bool isSelectable() const { return selectable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }
    // The scroll view's flag; a text view that does not scroll sizes itself by its text.
    void setScrollEnabled(bool enabled) override;

    // For a finite, positive proposed width: that width, and the height of the text wrapped
    // inside it less the insets and padding. Otherwise the unwrapped text's width plus insets
    // and padding. An empty text is one line of the font high.
    CoreGraphics::CGSize sizeThatFits(CoreGraphics::CGSize size) const override;
    // Without scrolling, the size that fits the current width; with it, none.
    CoreGraphics::CGSize intrinsicContentSize() const override;

    // MARK: Editing

    static const Foundation::NotificationName& textDidBeginEditingNotification();
    static const Foundation::NotificationName& textDidEndEditingNotification();

    // True while first responder.
    bool isEditing() const { return editing_; }
    // While editable.
    bool canBecomeFirstResponder() const override { return editable_; }

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

private:
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;
    NSAttributedStringAttributes plainTextAttributes() const;
    void applyToWholeText(const NSAttributedStringKey& key, NSAttributedStringValue value);
    void textLayoutDidChange();

    NSAttributedString attributedText_;
    UIFontRef font_;
    UIColorRef textColor_;
    NSTextAlignment textAlignment_ = NSTextAlignment::natural;
    UIEdgeInsets textContainerInset_{8, 0, 8, 0};
    std::unique_ptr<NSTextContainer> textContainer_ = std::make_unique<NSTextContainer>();
    bool editable_ = true;
    bool selectable_ = true;
    bool editing_ = false;
};

} // namespace UIKit
