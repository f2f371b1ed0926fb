#pragma once

#include "LumoCore/Main/Components/LumoButton/ContentInsetStyle.hpp"
#include "LumoCore/Main/Components/LumoButton/CornerStyle.hpp"
#include "LumoCore/Main/Icons/LumoIcon.hpp"
#include "LumoCore/Main/Typography/LumoTextStyle.hpp"
#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"

namespace LumoCore::LumoButtonTypes {

// Everything of a button's look that does not change with its state.
struct BaseAppearance {
    LumoTextStyle textStyle;
    LumoIcon::Size iconSize;
    // Gap between icon and label, points.
    CoreGraphics::CGFloat innerItemSpacing;
    ContentInsetStyle contentViewInsetStyle;
    CornerStyle cornerStyle;
    // The button's smallest size; the control base requires at least 32 x 32.
    CoreGraphics::CGSize preferredMinimumSize;

    constexpr BaseAppearance(LumoTextStyle textStyle, LumoIcon::Size iconSize, CoreGraphics::CGFloat innerItemSpacing,
                             ContentInsetStyle contentViewInsetStyle, CornerStyle cornerStyle,
                             CoreGraphics::CGSize preferredMinimumSize)
        : textStyle(textStyle),
          iconSize(iconSize),
          innerItemSpacing(innerItemSpacing),
          contentViewInsetStyle(contentViewInsetStyle),
          cornerStyle(cornerStyle),
          preferredMinimumSize(preferredMinimumSize) {}

    // The presets, each a copy of a constant built once. All but default_ start from default_.
    // default_: button16, medium icon (20), spacing 8, contextual insets, default corners, 64 x 36.
    static BaseAppearance default_();
    // button12, small icon (16), spacing 4.
    static BaseAppearance tertiarySmall();
    // Regular icon (24).
    static BaseAppearance tertiaryIconOnly();
    // Regular icon, spacing 24, fixed insets 12, 16, 12, 16.
    static BaseAppearance authMethod();
    // Regular icon, fixed insets 12 all round, pill corners.
    static BaseAppearance circleIconOnly();
    // body14, fixed insets 6, 12, 6, 12, pill corners, 32 x 32.
    static BaseAppearance chip();

    friend constexpr bool operator==(const BaseAppearance&, const BaseAppearance&) = default;
};

} // namespace LumoCore::LumoButtonTypes
