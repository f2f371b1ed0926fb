/*
 * Picks one of three content cases from the measured sizes of icon and label, then answers size
 * and frame questions from that case. The factory decides once which parts exist, and the later
 * steps branch on the stored case. Preferred size is the unconstrained wish; the frame calculation
 * fits the same sizes into the area actually given, and only the label can shrink.
 */
#include "LumoCore/Main/Components/LumoButton/ContentArrangement.hpp"

#include <algorithm>

namespace LumoCore::LumoButtonTypes {

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

bool isRightToLeft(UIKit::UIUserInterfaceLayoutDirection direction) {
    return direction == UIKit::UIUserInterfaceLayoutDirection::rightToLeft;
}

} // namespace

std::optional<ContentArrangement> ContentArrangement::fromIconSize(const std::optional<CGSize>& iconSize,
                                                                   const std::optional<CGSize>& labelSize,
                                                                   const BaseAppearance& baseAppearance) {
    // Spacing is stored only in this case, so a lone icon or label carries none into its width or
    // its frames.
    if (iconSize && labelSize) return iconAndLabel(*iconSize, *labelSize, baseAppearance.innerItemSpacing);
    if (iconSize) return iconOnly(*iconSize);
    if (labelSize) return labelOnly(*labelSize);
    return std::nullopt;
}

std::optional<CGSize> ContentArrangement::iconSize() const {
    if (const auto* both = as<IconAndLabel>()) return both->iconSize;
    if (const auto* icon = as<IconOnly>()) return icon->iconSize;
    return std::nullopt;
}

std::optional<CGSize> ContentArrangement::labelSize() const {
    if (const auto* both = as<IconAndLabel>()) return both->labelSize;
    if (const auto* label = as<LabelOnly>()) return label->labelSize;
    return std::nullopt;
}

CGSize ContentArrangement::calculatePreferredSize() const {
    const auto* both = as<IconAndLabel>();
    // Starting from the spacing counts it once: an icon of 24x24, a label of 60x20 and a spacing
    // of 8 give 92x24.
    CGFloat width = both ? both->innerItemSpacing : 0;
    CGFloat height = 0;
    if (const auto icon = iconSize()) {
        width += icon->width;
        height = std::max(height, icon->height);
    }
    if (const auto label = labelSize()) {
        width += label->width;
        height = std::max(height, label->height);
    }
    return {width, height};
}

ContentArrangement::SubviewFrames
ContentArrangement::calculateSubviewFrames(const CGRect& area, UIKit::UIUserInterfaceLayoutDirection layoutDirection) const {
    if (const auto* both = as<IconAndLabel>())
        return calculateIconAndLabelFrame(both->iconSize, both->labelSize, both->innerItemSpacing, area,
                                          layoutDirection);
    if (const auto* icon = as<IconOnly>()) return {calculateIconOnlyFrame(icon->iconSize, area), std::nullopt};
    // The variant has three cases and two are handled above, so the pointer is not null here. A
    // fourth case would need its own branch before this line.
    return {std::nullopt, calculateLabelOnlyFrame(as<LabelOnly>()->labelSize, area, layoutDirection)};
}

ContentArrangement::SubviewFrames ContentArrangement::calculateIconAndLabelFrame(
    CGSize iconSize, CGSize labelSize, CGFloat innerItemSpacing, const CGRect& area,
    UIKit::UIUserInterfaceLayoutDirection layoutDirection) {
    // The label gives way to the icon: it is shortened to what is left, never below 0.
    const CGFloat available = area.size.width - (iconSize.width + innerItemSpacing);
    // With an icon 24 wide, spacing 8 and an area 100 wide, 68 are left, so a label of 100 is cut
    // to 68. The icon keeps its full size even when nothing is left.
    const CGFloat labelWidth = std::max(CGFloat{0}, std::min(available, labelSize.width));
    const CGFloat free = std::max(CGFloat{0}, available - labelWidth);
    CGFloat iconX = 0;
    CGFloat labelX = iconSize.width + innerItemSpacing;
    if (isRightToLeft(layoutDirection)) {
        // Mirrored, the unused width goes to the left of the label. In an area 200 wide with that
        // icon and a label of 100, the label starts at 68 and the icon at 176, ending at 200.
        labelX = free;
        iconX = free + labelWidth + innerItemSpacing;
    }
    const CGFloat midY = area.midY();
    return {CGRect(iconX, midY - iconSize.height / 2, iconSize.width, iconSize.height),
            CGRect(labelX, midY - labelSize.height / 2, labelWidth, labelSize.height)};
}

// Centred both ways, so no layout direction is needed. The size is not clamped: an icon wider than
// the area overhangs equally on both sides.
CGRect ContentArrangement::calculateIconOnlyFrame(CGSize iconSize, const CGRect& area) {
    return {area.midX() - iconSize.width / 2, area.midY() - iconSize.height / 2, iconSize.width, iconSize.height};
}

CGRect ContentArrangement::calculateLabelOnlyFrame(CGSize labelSize, const CGRect& area,
                                                   UIKit::UIUserInterfaceLayoutDirection layoutDirection) {
    // An area narrower than nothing (insets wider than the bounds) gives an empty label, as the
    // icon-and-label rule does, not one of negative width.
    const CGFloat width = std::max(CGFloat{0}, std::min(area.size.width, labelSize.width));
    const CGFloat x = isRightToLeft(layoutDirection) ? area.size.width - width : 0;
    return {x, area.midY() - labelSize.height / 2, width, labelSize.height};
}

} // namespace LumoCore::LumoButtonTypes
