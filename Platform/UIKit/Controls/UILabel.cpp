/*
 * Keeps a label's text as one attributed string and answers sizing questions from it. Changes to
 * the text, font, line count or line break mode end in textLayoutDidChange, which drops the cached
 * measurement and asks for new layout; colour and alignment only rewrite attributes. sizeThatFits
 * and intrinsicContentSize both go through measure, which keeps a single result keyed by its width
 * limit. A trait change reaches the fonts through adjustFontsToContentSizeCategory once the label
 * has opted in.
 */
#include "Platform/UIKit/Controls/UILabel.hpp"

#include "Platform/UIKit/Controls/Detail/ScreenPixels.hpp"
#include "Platform/UIKit/Text/Detail/TextLayout.hpp"
#include "Platform/UIKit/Text/NSMutableAttributedString.hpp"
#include "Platform/UIKit/Fonts/UIFontMetrics.hpp"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace UIKit {

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGSize;

constexpr CGFloat defaultFontSize = 17;
// Infinity stands for no width limit. It equals itself, so it also serves as a key for the cached
// measurement.
constexpr CGFloat unlimited = std::numeric_limits<CGFloat>::infinity();

// Created on first use rather than at program start, then shared.
const UIFontRef& defaultFont() {
    static const UIFontRef font = UIFont::systemFont(defaultFontSize);
    return font;
}

// The closure chooses from the traits it is handed, so one shared colour serves both appearances;
// any style but dark gives black.
const UIColorRef& labelColor() {
    static const UIColorRef color = UIColor::dynamic(
        [](const UITraitCollection& traits) {
            return traits.userInterfaceStyle == UIUserInterfaceStyle::dark ? UIColor::white() : UIColor::black();
        },
        "labelColor");
    return color;
}

// Unspecified counts as large, so a move from unspecified to large compares as no change and
// rescales nothing.
UIContentSizeCategory sizeCategory(const UITraitCollection& traits) {
    return traits.preferredContentSizeCategory == UIContentSizeCategory::unspecified
               ? UIContentSizeCategory(UIContentSizeCategory::large)
               : traits.preferredContentSizeCategory;
}

// A text-style font scaled again for another category; any other font as it is.
UIFontRef rescaled(const UIFontRef& font, UIContentSizeCategory category) {
    if (!font) return font;
    const UIFontDescriptor::Attributes& attributes = font->fontDescriptor().fontAttributes();
    // Callers compare the result with the font they passed in to learn whether anything changed,
    // so an unaffected font must come back as the same reference.
    if (!attributes.textStyle || !attributes.sizeCategory || *attributes.sizeCategory == category) return font;
    const UIFontMetrics metrics(*attributes.textStyle);
    // The old category's scale is taken out before the new one is applied, or the two would
    // compound. A 20-point font made at a factor of 1.25 goes back to 16 points, and scaledFont
    // enlarges or shrinks that.
    const CGFloat baseSize = font->pointSize() / metrics.scaleFactor(*attributes.sizeCategory);
    return metrics.scaledFont(font->withSize(baseSize), UITraitCollection{.preferredContentSizeCategory = category});
}

} // namespace

UILabel::UILabel() : UILabel(CoreGraphics::CGRect::zero()) {}

// The font and colour are set from the start and the setters replace null with the defaults, so
// plainTextAttributes and measure can use them without a check.
UILabel::UILabel(const CoreGraphics::CGRect& frame) : UIView(frame), font_(defaultFont()), textColor_(labelColor()) {
    setUserInteractionEnabled(false);
    setContentHuggingPriority(UILayoutPriority(251), UILayoutConstraintAxis::horizontal);
    setContentHuggingPriority(UILayoutPriority(251), UILayoutConstraintAxis::vertical);
    setIsAccessibilityElement(true);
    setAccessibilityTraits(UIAccessibilityTraits::staticText());
}

UILabel::~UILabel() = default;

// MARK: Text

std::optional<std::string> UILabel::text() const {
    // No text and empty text stay distinct: setText with an empty string reads back as an empty
    // string, not as nullopt.
    if (!attributedText_) return std::nullopt;
    return attributedText_->string();
}

NSAttributedStringAttributes UILabel::plainTextAttributes() const {
    NSAttributedStringAttributes attributes;
    attributes.set(NSAttributedStringKey::font(), font_);
    attributes.set(NSAttributedStringKey::foregroundColor(), textColor_);
    attributes.set(NSAttributedStringKey::paragraphStyle(), NSParagraphStyle{textAlignment_});
    return attributes;
}

void UILabel::setText(std::optional<std::string> text) {
    if (text) {
        attributedText_.emplace(*text, plainTextAttributes());
    } else {
        attributedText_.reset();
    }
    textLayoutDidChange();
}

void UILabel::setAttributedText(std::optional<NSAttributedString> text) {
    attributedText_ = std::move(text);
    // Reading the attributes at 0 needs at least one character, so an empty string leaves the
    // label's font, colour and alignment as they were. The fields are written directly because the
    // setters would spread the first character's values over the whole text.
    if (attributedText_ && attributedText_->length() > 0) {
        const NSAttributedStringAttributes& first = attributedText_->attributes(0);
        if (const NSAttributedStringValue* value = first.find(NSAttributedStringKey::font()))
            if (const UIFontRef* font = value->font(); font && *font) font_ = *font;
        if (const NSAttributedStringValue* value = first.find(NSAttributedStringKey::foregroundColor()))
            if (const UIColorRef* color = value->color(); color && *color) textColor_ = *color;
        if (const NSAttributedStringValue* value = first.find(NSAttributedStringKey::paragraphStyle()))
            if (const NSParagraphStyle* style = value->paragraphStyle()) textAlignment_ = style->alignment;
    }
    textLayoutDidChange();
}

void UILabel::applyToWholeText(const NSAttributedStringKey& key, NSAttributedStringValue value) {
    // With no characters there is nothing to carry the attribute; the caller has already stored
    // the value in its field, where the next setText picks it up.
    if (!attributedText_ || attributedText_->length() == 0) return;
    NSMutableAttributedString copy = attributedText_->mutableCopy();
    copy.addAttribute(key, std::move(value), NSRange{0, copy.length()});
    attributedText_ = std::move(copy);
}

void UILabel::setFont(UIFontRef font) {
    noteExplicitValue("font");
    font_ = font ? std::move(font) : defaultFont();
    applyToWholeText(NSAttributedStringKey::font(), font_);
    textLayoutDidChange();
}

void UILabel::setTextColor(UIColorRef color) {
    noteExplicitValue("textColor");
    // Colour plays no part in measuring, so the cached size stays valid and no layout is
    // requested.
    textColor_ = color ? std::move(color) : labelColor();
    applyToWholeText(NSAttributedStringKey::foregroundColor(), textColor_);
}

void UILabel::setTextAlignment(NSTextAlignment alignment) {
    textAlignment_ = alignment;
    applyToWholeText(NSAttributedStringKey::paragraphStyle(), NSParagraphStyle{alignment});
}

NSTextAlignment UILabel::effectiveTextAlignment() const {
    // Natural is resolved on each call and the stored value stays natural, so the answer follows a
    // later change of layout direction.
    if (textAlignment_ != NSTextAlignment::natural) return textAlignment_;
    return effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft
               ? NSTextAlignment::right
               : NSTextAlignment::left;
}

// MARK: Lines and sizing

void UILabel::setNumberOfLines(int64_t lines) {
    // Clamped before the comparison, so -3 on a label already at 0 changes nothing. measure relies
    // on a count of 0 or more when it casts to an unsigned type.
    lines = std::max<int64_t>(lines, 0);
    if (lines == numberOfLines_) return;
    numberOfLines_ = lines;
    textLayoutDidChange();
}

void UILabel::setLineBreakMode(NSLineBreakMode mode) {
    if (mode == lineBreakMode_) return;
    lineBreakMode_ = mode;
    textLayoutDidChange();
}

void UILabel::setPreferredMaxLayoutWidth(CGFloat width) {
    // The finite test also catches NaN, which would pass a plain comparison with 0. The cached
    // measurement can stay, since it is keyed by the width it was made for.
    if (!std::isfinite(width) || width < 0) width = 0;
    if (width == preferredMaxLayoutWidth_) return;
    preferredMaxLayoutWidth_ = width;
    invalidateIntrinsicContentSize();
}

void UILabel::textLayoutDidChange() {
    // The cache key holds only the width, so a change of text, font or line count would otherwise
    // return the old size for the same width.
    measured_.reset();
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

CGSize UILabel::measure(CGFloat widthLimit) const {
    if (!attributedText_ || attributedText_->length() == 0) return CGSize::zero();
    // One line ignores the width, so every proposal shares the same cached entry.
    if (numberOfLines_ == 1) widthLimit = unlimited;
    if (measured_ && measured_->first == widthLimit) return measured_->second;

    // Runs without a font measure in the label's.
    const NSAttributedString* text = &*attributedText_;
    // The copy is made only when a run without a font turns up. Fonts are added to the copy while
    // the enumeration walks the untouched original, and the stored text keeps its gaps, so those
    // runs follow a later change of the label's font.
    std::optional<NSMutableAttributedString> filled;
    const NSRange whole{0, attributedText_->length()};
    attributedText_->enumerateAttribute(NSAttributedStringKey::font(), whole, {},
                                        [&](const NSAttributedStringValue* value, NSRange range, bool&) {
                                            if (value && value->font() && *value->font()) return;
                                            if (!filled) filled.emplace(*attributedText_);
                                            filled->addAttribute(NSAttributedStringKey::font(), font_, range);
                                        });
    if (filled) text = &*filled;

    // The text layer takes a width of 0 as no limit, so infinity is turned into 0 here. The height
    // stays unlimited and the line count does the cutting, 0 meaning as many lines as needed.
    const CoreGraphics::CGRect rect = detail::TextLayout::boundingRect(
        *text, {std::isfinite(widthLimit) ? widthLimit : 0, unlimited}, NSStringDrawingOptions::usesLineFragmentOrigin(),
        static_cast<std::size_t>(numberOfLines_));
    const CGSize size{detail::ceilToScreenPixels(rect.size.width), detail::ceilToScreenPixels(rect.size.height)};
    measured_ = std::make_pair(widthLimit, size);
    return size;
}

CGSize UILabel::sizeThatFits(CGSize size) const {
    const bool limited = std::isfinite(size.width) && size.width > 0;
    return measure(limited ? size.width : unlimited);
}

CGSize UILabel::intrinsicContentSize() const {
    if (numberOfLines_ == 1) return measure(unlimited);
    if (preferredMaxLayoutWidth_ > 0) return measure(preferredMaxLayoutWidth_);
    // No preferred width: as wide as one line would be, and as high as the text is at the
    // current width, so that the layout can give it more room and measure it again.
    const CGFloat width = bounds().size.width;
    const CGFloat oneLineWidth = measure(unlimited).width;
    // Written as a negation so that a NaN width also counts as no width yet. A label at least as
    // wide as its one-line text needs no wrapping.
    if (!(width > 0) || width >= oneLineWidth) return measure(unlimited);
    // For text 300 wide on one line in a label 120 wide, this gives a width of 300 with the height
    // of the text wrapped at 120.
    return {oneLineWidth, measure(width).height};
}

// MARK: Traits

void UILabel::traitCollectionDidChange(const std::optional<UITraitCollection>& previous) {
    UIView::traitCollectionDidChange(previous);
    if (!adjustsFontForContentSizeCategory_) return;
    // Without previous traits there is nothing to compare, so the fonts are adjusted; other trait
    // changes, such as a new appearance, stop here.
    if (previous && sizeCategory(*previous) == sizeCategory(traitCollection())) return;
    adjustFontsToContentSizeCategory();
}

void UILabel::adjustFontsToContentSizeCategory() {
    const UIContentSizeCategory category = sizeCategory(traitCollection());
    bool changed = false;
    if (UIFontRef font = rescaled(font_, category); font != font_) {
        font_ = std::move(font);
        changed = true;
    }
    if (attributedText_ && attributedText_->length() > 0) {
        // New fonts are collected first and applied afterwards, because the enumeration is still
        // reading the text that gets replaced. Adding attributes does not alter the length, so the
        // collected ranges stay valid.
        std::vector<std::pair<NSRange, UIFontRef>> fonts;
        attributedText_->enumerateAttribute(NSAttributedStringKey::font(), NSRange{0, attributedText_->length()}, {},
                                            [&](const NSAttributedStringValue* value, NSRange range, bool&) {
                                                if (!value || !value->font()) return;
                                                if (UIFontRef font = rescaled(*value->font(), category);
                                                    font != *value->font())
                                                    fonts.emplace_back(range, std::move(font));
                                            });
        if (!fonts.empty()) {
            NSMutableAttributedString copy = attributedText_->mutableCopy();
            for (auto& [range, font] : fonts) copy.addAttribute(NSAttributedStringKey::font(), std::move(font), range);
            attributedText_ = std::move(copy);
            changed = true;
        }
    }
    // Layout is asked for once, however many runs changed, and not at all when only fixed-size
    // fonts are in use.
    if (changed) textLayoutDidChange();
}

std::optional<std::string> UILabel::accessibilityLabel() const {
    if (auto own = UIView::accessibilityLabel()) return own;
    return text();
}

} // namespace UIKit
