/*
 * Scales fonts and plain values to the user's content size by way of a table of point sizes. The
 * factor is the style's size at the category divided by its size at large, so large leaves a value
 * unchanged. Without a trait collection the category comes from the current one. scaledFont also
 * stores the style and category in the new font's descriptor.
 */
#include "Platform/UIKit/Fonts/UIFontMetrics.hpp"

#include <array>

namespace UIKit {

namespace {

// Point sizes per category (rows extraSmall .. accessibilityExtraExtraExtraLarge) and style
// (columns in the order of UIFontTextStyle::Case: largeTitle, title1, title2, title3, headline,
// subheadline, body, callout, footnote, caption1, caption2).
constexpr std::array<std::array<CoreGraphics::CGFloat, 11>, 12> sizeTable{{
    {31, 25, 19, 17, 14, 12, 14, 13, 12, 11, 11}, // extraSmall
    {32, 26, 20, 18, 15, 13, 15, 14, 12, 11, 11}, // small
    {33, 27, 21, 19, 16, 14, 16, 15, 12, 11, 11}, // medium
    {34, 28, 22, 20, 17, 15, 17, 16, 13, 12, 11}, // large
    {36, 30, 24, 22, 19, 17, 19, 18, 15, 14, 13}, // extraLarge
    {38, 32, 26, 24, 21, 19, 21, 20, 17, 16, 15}, // extraExtraLarge
    {40, 34, 28, 26, 23, 21, 23, 22, 19, 18, 17}, // extraExtraExtraLarge
    {44, 38, 34, 31, 28, 25, 28, 26, 23, 22, 20}, // accessibilityMedium
    {48, 43, 39, 37, 33, 30, 33, 32, 27, 26, 24}, // accessibilityLarge
    {52, 48, 44, 43, 40, 36, 40, 38, 33, 32, 29}, // accessibilityExtraLarge
    {56, 53, 50, 49, 47, 42, 47, 44, 38, 37, 34}, // accessibilityExtraExtraLarge
    {60, 58, 56, 55, 53, 49, 53, 51, 44, 43, 40}, // accessibilityExtraExtraExtraLarge
}};

// Rows count from extraSmall, so the enum values must be consecutive and in the table's order:
// medium is row 2. The unspecified category has no row of its own and uses that of large, row 3.
constexpr std::size_t row(UIContentSizeCategory category) {
    const auto value = static_cast<UIContentSizeCategory::Case>(category);
    if (value == UIContentSizeCategory::unspecified)
        return UIContentSizeCategory::large - UIContentSizeCategory::extraSmall;
    return static_cast<std::size_t>(value - UIContentSizeCategory::extraSmall);
}

} // namespace

CoreGraphics::CGFloat UIFontMetrics::pointSize(UIFont::TextStyle style, UIContentSizeCategory category) {
    // Neither index is range-checked, so a new style or category needs its column or row in the
    // table first.
    return sizeTable[row(category)][static_cast<std::size_t>(static_cast<UIFont::TextStyle::Case>(style))];
}

CoreGraphics::CGFloat UIFontMetrics::scaleFactor(UIContentSizeCategory category) const {
    // For body at accessibilityMedium this is 28 / 17, about 1.65, which takes a 10-point font to
    // about 16.5 points. No table entry is 0, so the division is always defined.
    return pointSize(textStyle_, category) / pointSize(textStyle_, UIContentSizeCategory::large);
}

CoreGraphics::CGFloat UIFontMetrics::scaleFactor(const std::optional<UITraitCollection>& traitCollection) const {
    const UIContentSizeCategory category = traitCollection ? traitCollection->preferredContentSizeCategory
                                                           : UITraitCollection::current().preferredContentSizeCategory;
    return scaleFactor(category);
}

UIFontRef UIFontMetrics::scaledFont(const UIFontRef& font,
                                    const std::optional<UITraitCollection>& traitCollection) const {
    if (!font) return nullptr;
    const UIContentSizeCategory category = traitCollection ? traitCollection->preferredContentSizeCategory
                                                           : UITraitCollection::current().preferredContentSizeCategory;
    // Works on a copy, so the family, traits and cascade list carry over and the given font stays
    // as it is.
    UIFontDescriptor::Attributes attributes = font->fontDescriptor().fontAttributes();
    attributes.textStyle = textStyle_;
    // Stores large in place of unspecified, matching the row used for the factor, so the
    // descriptor names a concrete category.
    attributes.sizeCategory =
        category == UIContentSizeCategory::unspecified ? UIContentSizeCategory(UIContentSizeCategory::large) : category;
    // The scaled size passed here takes precedence over the old one still in the attributes. make
    // looks the face up again, so files registered or removed since the font was made can change
    // the result.
    return UIFont::make(UIFontDescriptor(std::move(attributes)), font->pointSize() * scaleFactor(category));
}

CoreGraphics::CGFloat UIFontMetrics::scaledValue(CoreGraphics::CGFloat value,
                                                 const std::optional<UITraitCollection>& traitCollection) const {
    // The result is not rounded, so it may fall between whole points.
    return value * scaleFactor(traitCollection);
}

} // namespace UIKit
