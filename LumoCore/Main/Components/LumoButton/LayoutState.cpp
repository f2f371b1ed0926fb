#include "LumoCore/Main/Components/LumoButton/LayoutState.hpp"

#include "LumoCore/Main/Typography/UIKit/UIFont.hpp"
#include "LumoCore/Main/Typography/UIKit/UIFontMetrics.hpp"
#include "Platform/UIKit/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Text/NSAttributedStringAttributes.hpp"
#include "Platform/UIKit/Text/NSAttributedStringKey.hpp"
#include "Platform/UIKit/Text/NSStringDrawingOptions.hpp"

#include <cmath>
#include <limits>
#include <utility>

namespace LumoCore::LumoButtonTypes {

using CoreGraphics::CGFloat;
using CoreGraphics::CGSize;

LayoutState::LayoutState(BaseAppearance baseAppearance, std::optional<std::string> label, std::optional<LumoIcon> icon,
                         Appearance appearance, UIKit::UITraitCollection traitCollection)
    : baseAppearance(baseAppearance),
      label(std::move(label)),
      icon(std::move(icon)),
      appearance(appearance),
      traitCollection(traitCollection) {}

CGSize LayoutState::minimumSize() const {
    CGSize size = baseAppearance.preferredMinimumSize;
    if (icon && !hasLabel() && size.width > size.height) size.width = size.height;
    return size;
}

std::optional<CGSize> LayoutState::calculateIconSize() const {
    if (!icon) return std::nullopt;
    const UIKit::UIFontMetrics metrics = makeUIFontMetrics(baseAppearance.textStyle.scalingStyle());
    const CGSize base = baseAppearance.iconSize.rawValue();
    return CGSize{metrics.scaledValue(base.width, traitCollection), metrics.scaledValue(base.height, traitCollection)};
}

std::optional<CGSize> LayoutState::calculateLabelSize() const {
    if (!hasLabel()) return std::nullopt;
    // The style's font and kerning, as its attributed text has them. Its colour plays no part in
    // the size, and making a dynamic colour would cost a quarter as much as the measuring itself.
    using Key = UIKit::NSAttributedStringKey;
    UIKit::NSAttributedStringAttributes attributes;
    attributes.set(Key::font(), UIFont::lumoFont(baseAppearance.textStyle, traitCollection));
    attributes.set(Key::kern(), baseAppearance.textStyle.kerning());
    const UIKit::NSAttributedString text(*label, std::move(attributes));
    // An infinite width is the unbounded single-line measure, without a search for wrap points.
    constexpr CGFloat unbounded = std::numeric_limits<CGFloat>::infinity();
    const CoreGraphics::CGRect bounds =
        text.boundingRect({unbounded, unbounded}, UIKit::NSStringDrawingOptions::usesLineFragmentOrigin());
    return CGSize{ceilForDisplayScale(bounds.size.width), ceilForDisplayScale(bounds.size.height)};
}

std::optional<ContentArrangement> LayoutState::calculateContentArrangement() const {
    return ContentArrangement::fromIconSize(calculateIconSize(), calculateLabelSize(), baseAppearance);
}

UIKit::NSDirectionalEdgeInsets LayoutState::calculatePreferredContentViewInsets() const {
    if (const auto* fixed = baseAppearance.contentViewInsetStyle.as<ContentInsetStyle::Fixed>()) {
        // As the control stores its insets, so the class-level size and a live button agree.
        return UIKit::finiteOrZero(fixed->insets);
    }
    const bool withLabel = hasLabel();
    if (icon && withLabel) return {8, 12, 8, 16};
    if (withLabel) return {8, 16, 8, 16};
    return {8, 8, 8, 8};
}

CGFloat LayoutState::ceilForDisplayScale(CGFloat value) const {
    // Written so that a not-a-number scale counts as 1 too.
    const CGFloat scale = traitCollection.displayScale > 1 ? traitCollection.displayScale : 1;
    return std::ceil(value * scale) / scale;
}

} // namespace LumoCore::LumoButtonTypes
