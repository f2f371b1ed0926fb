#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Controls/NSLineBreakMode.hpp"
#include "Platform/UIKit/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Text/NSTextAlignment.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace UIKit {

// Read-only text, measured with the text layer (HarfBuzz on the fonts' own files). Made with
// UIKit::make<UILabel>(); main thread only.
//
// The attributed text is the truth and the plain properties stay consistent with it, as the
// platform keeps them: a plain text is stored with the label's font, text colour and alignment
// on every character; an attributed text is stored as given and the label's font, colour and
// alignment become those of its first character (where it has them); a font, colour or
// alignment written afterwards applies to the whole text. Runs without a font measure in the
// label's font.
//
// Sizes are rounded up to the main screen's pixel grid. One line (numberOfLines 1) never wraps;
// otherwise the text wraps at the width given to sizeThatFits, and for the intrinsic size at
// preferredMaxLayoutWidth, or, without one, at the label's current width (so the constraint
// layer measures it again once it has a width); 0 lines is no limit. Not interactive by default,
// and hugs its text at 251 on both axes.
class UILabel : public UIView {
public:
    UILabel();
    explicit UILabel(const CoreGraphics::CGRect& frame);
    ~UILabel() override;

    // MARK: Text

    std::optional<std::string> text() const;
    virtual void setText(std::optional<std::string> text);
    const std::optional<NSAttributedString>& attributedText() const { return attributedText_; }
    virtual void setAttributedText(std::optional<NSAttributedString> text);

    // The system font of 17 points by default; null brings the default back.
    const UIFontRef& font() const { return font_; }
    virtual void setFont(UIFontRef font);
    // The label colour (black, white in dark appearance) by default; null brings it back.
    const UIColorRef& textColor() const { return textColor_; }
    virtual void setTextColor(UIColorRef color);
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    // Natural resolved by the effective layout direction (left to right: left).
    NSTextAlignment effectiveTextAlignment() const;

    // MARK: Lines and sizing

    // 1 by default; 0 for as many as the text needs (a negative count counts as 0).
    int64_t numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int64_t lines);
    // Kept for drawing; measuring wraps at word boundaries whatever the mode.
    NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(NSLineBreakMode mode);
    // 0 (the default, and what a negative or non-finite width becomes): no preferred width.
    CoreGraphics::CGFloat preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
    void setPreferredMaxLayoutWidth(CoreGraphics::CGFloat width);

    // When on, a change of the content-size category scales every text-style font (one made by
    // UIFontMetrics::scaledFont) of the label and its text on its style's curve; other fonts stay.
    bool adjustsFontForContentSizeCategory() const { return adjustsFontForContentSizeCategory_; }
    void setAdjustsFontForContentSizeCategory(bool adjusts) { adjustsFontForContentSizeCategory_ = adjusts; }

    // The text's size for a width limit (a width of 0 or less, or a non-finite one, sets none);
    // the height is not a limit. Zero without text.
    CoreGraphics::CGSize sizeThatFits(CoreGraphics::CGSize size) const override;
    CoreGraphics::CGSize intrinsicContentSize() const override;

    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;

    // The label's own accessibility label, else its text.
    std::optional<std::string> accessibilityLabel() const override;

private:
    NSAttributedStringAttributes plainTextAttributes() const;
    // Applies one attribute to the whole text, if there is any.
    void applyToWholeText(const NSAttributedStringKey& key, NSAttributedStringValue value);
    void textLayoutDidChange();
    // Measures without rounding; width limit infinity for none.
    CoreGraphics::CGSize measure(CoreGraphics::CGFloat widthLimit) const;
    void adjustFontsToContentSizeCategory();

    std::optional<NSAttributedString> attributedText_;
    UIFontRef font_;
    UIColorRef textColor_;
    NSTextAlignment textAlignment_ = NSTextAlignment::natural;
    NSLineBreakMode lineBreakMode_ = NSLineBreakMode::byTruncatingTail;
    int64_t numberOfLines_ = 1;
    CoreGraphics::CGFloat preferredMaxLayoutWidth_ = 0;
    bool adjustsFontForContentSizeCategory_ = false;

    // The last measurement: layout passes ask for the same width again and again.
    mutable std::optional<std::pair<CoreGraphics::CGFloat, CoreGraphics::CGSize>> measured_;
};

} // namespace UIKit
