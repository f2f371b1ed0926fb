#pragma once

#include "LumoCore/Main/Components/LumoButton/Appearance.hpp"
#include "LumoCore/Main/Components/LumoButton/BaseAppearance.hpp"
#include "LumoCore/Main/Components/LumoButton/ContentArrangement.hpp"
#include "LumoCore/Main/Icons/LumoIcon.hpp"
#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Geometry/NSDirectionalEdgeInsets.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <optional>
#include <string>

namespace LumoCore::LumoButtonTypes {

// The resolved inputs of a button in one control state, and the measurements made from them. A
// label that is absent or empty is no label. Every result is computed afresh on each call.
struct LayoutState {
    BaseAppearance baseAppearance;
    std::optional<std::string> label;
    std::optional<LumoIcon> icon;
    Appearance appearance;
    // What text and icon are measured in: the content size category and the display scale.
    UIKit::UITraitCollection traitCollection;

    LayoutState(BaseAppearance baseAppearance, std::optional<std::string> label, std::optional<LumoIcon> icon,
                Appearance appearance, UIKit::UITraitCollection traitCollection);

    // The preferred minimum, except that an icon without a label is at most as wide as it is high.
    CoreGraphics::CGSize minimumSize() const;

    // The base icon size scaled on the text style's Dynamic Type curve; not rounded.
    std::optional<CoreGraphics::CGSize> calculateIconSize() const;
    // The label in the text style, measured unbounded; each side rounded up to the display's
    // pixel grid.
    std::optional<CoreGraphics::CGSize> calculateLabelSize() const;
    // None when the state shows neither icon nor label.
    std::optional<ContentArrangement> calculateContentArrangement() const;
    // Fixed insets as given (a not-a-number component counts as 0); contextual ones are 8 above
    // and below, and 12/16 (icon and label), 16/16 (label only) or 8/8 at the sides.
    UIKit::NSDirectionalEdgeInsets calculatePreferredContentViewInsets() const;
    // A label to show: a text that is not empty.
    bool hasLabel() const { return label && !label->empty(); }

    // Rounds up to the pixel grid of the traits' display scale; a scale below 1 (0 is
    // unspecified) counts as 1. For the layout model's own use.
    CoreGraphics::CGFloat ceilForDisplayScale(CoreGraphics::CGFloat value) const;

    friend bool operator==(const LayoutState&, const LayoutState&) = default;
};

} // namespace LumoCore::LumoButtonTypes
