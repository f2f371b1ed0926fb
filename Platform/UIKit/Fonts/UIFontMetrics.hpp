#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Traits/UIContentSizeCategory.hpp"
#include "Platform/UIKit/Fonts/UIFont.hpp"
#include "Platform/UIKit/Fonts/UIFontTextStyle.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <optional>

namespace UIKit {

// Dynamic Type for one text style: sizes and lengths scale by the ratio of the style's size in
// the platform's published size table at the trait collection's content-size category to its
// size at `large`. So `large` is the identity; results are not rounded and have no upper limit.
// Without a trait collection, the current one (UITraitCollection::current()) is used; an
// unspecified category counts as `large`.
class UIFontMetrics {
public:
    // init(forTextStyle:)
    explicit UIFontMetrics(UIFont::TextStyle textStyle) : textStyle_(textStyle) {}
    // UIFontMetrics.default: the body style's metrics.
    static UIFontMetrics default_() { return UIFontMetrics(UIFont::TextStyle::body); }

    UIFont::TextStyle textStyle() const { return textStyle_; }

    // The same font at its point size times the factor; a null font gives null.
    UIFontRef scaledFont(const UIFontRef& font,
                         const std::optional<UITraitCollection>& traitCollection = std::nullopt) const;
    CoreGraphics::CGFloat scaledValue(CoreGraphics::CGFloat value,
                                      const std::optional<UITraitCollection>& traitCollection = std::nullopt) const;

    // The factor for a category (1 at large and at unspecified).
    CoreGraphics::CGFloat scaleFactor(UIContentSizeCategory category) const;

    // The platform's size table: the style's point size at a category (unspecified reads as large).
    static CoreGraphics::CGFloat pointSize(UIFont::TextStyle style, UIContentSizeCategory category);

private:
    CoreGraphics::CGFloat scaleFactor(const std::optional<UITraitCollection>& traitCollection) const;

    UIFont::TextStyle textStyle_;
};

} // namespace UIKit
