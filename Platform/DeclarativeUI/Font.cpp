/*
 * Describes a font as a value and works out its point size only when asked, for the traits given
 * then. A system font keeps the size it was built with, while a custom font's size is scaled by
 * UIKit's font metrics for a text style.
 */
#include "Platform/DeclarativeUI/Font.hpp"

#include "Platform/UIKit/Fonts/UIFontMetrics.hpp"

namespace DeclarativeUI {

namespace {

// The plain title and caption map to title1 and caption1; the return after the switch covers a
// value outside the enumerators.
UIKit::UIFontTextStyle uikitTextStyle(Font::TextStyle style) {
    using S = UIKit::UIFontTextStyle;
    switch (style) {
    case Font::TextStyle::largeTitle: return S::largeTitle;
    case Font::TextStyle::title: return S::title1;
    case Font::TextStyle::title2: return S::title2;
    case Font::TextStyle::title3: return S::title3;
    case Font::TextStyle::headline: return S::headline;
    case Font::TextStyle::subheadline: return S::subheadline;
    case Font::TextStyle::body: return S::body;
    case Font::TextStyle::callout: return S::callout;
    case Font::TextStyle::footnote: return S::footnote;
    case Font::TextStyle::caption: return S::caption1;
    case Font::TextStyle::caption2: return S::caption2;
    }
    return S::body;
}

} // namespace

Font Font::system(CoreGraphics::CGFloat size, Weight weight, Design design) {
    return Font(Kind::system, size, weight, design, std::string(), std::nullopt);
}

Font Font::custom(std::string name, CoreGraphics::CGFloat size) {
    // No text style is stored here, so pointSize() scales this font as body text.
    return Font(Kind::custom, size, std::nullopt, Design::default_, std::move(name), std::nullopt);
}

Font Font::custom(std::string name, CoreGraphics::CGFloat size, TextStyle relativeTo) {
    return Font(Kind::custom, size, std::nullopt, Design::default_, std::move(name), relativeTo);
}

// Changes a copy, so the font it is called on keeps its own weight.
Font Font::weight(Weight weight) const {
    Font copy = *this;
    copy.weight_ = weight;
    return copy;
}

CoreGraphics::CGFloat Font::pointSize(const UIKit::UITraitCollection& traits) const {
    if (kind_ == Kind::system) return size_;
    return UIKit::UIFontMetrics(uikitTextStyle(relativeTo_.value_or(TextStyle::body))).scaledValue(size_, traits);
}

} // namespace DeclarativeUI
