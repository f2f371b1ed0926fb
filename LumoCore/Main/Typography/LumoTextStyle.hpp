/*
 * Defines the text style value and the design system's named styles, all usable in constant
 * expressions. A style carries everything needed to draw text: the font bridge reads size, weights
 * and curve, while textStyle() also takes kerning and the fallback colour. In each named style the
 * bold-text weight is one step up from regular (to medium) or medium (to semibold), and semibold
 * stays semibold; none uses bold. The styles are functions declared in the class and defined below
 * it, and the .cpp gathers them into preferredStyles().
 */
#pragma once

#include "LumoCore/Main/Color/LumoColor.hpp"
#include "LumoCore/Main/Typography/LumoScalingStyle.hpp"
#include "LumoCore/Main/Typography/LumoWeight.hpp"
#include "Platform/CoreGraphics/CGFloat.hpp"

#include <functional>
#include <span>
#include <string>

namespace LumoCore {

// A design-system text style: size at the default content size, weight (and the heavier one used
// when bold text is in force), letter spacing, default colour and Dynamic Type curve. A plain
// value; fonts come from the bridges in Typography/UIKit and Typography/Declarative.
class LumoTextStyle {
public:
    // Stored as given, unchecked.
    constexpr LumoTextStyle(CoreGraphics::CGFloat baseSize, LumoWeight weight, LumoWeight accessibilityWeight,
                            CoreGraphics::CGFloat kerning, LumoColor preferredColor, LumoScalingStyle scalingStyle)
        : baseSize_(baseSize),
          weight_(weight),
          accessibilityWeight_(accessibilityWeight),
          kerning_(kerning),
          preferredColor_(preferredColor),
          scalingStyle_(scalingStyle) {}

    // Points at the default content size; Dynamic Type scales from it.
    constexpr CoreGraphics::CGFloat baseSize() const { return baseSize_; }
    // With the system font preferred, the declarative bridge uses this weight whatever the
    // bold-text setting says.
    constexpr LumoWeight weight() const { return weight_; }
    // Replaces weight() while LumoConfiguration::isBoldTextEnabled(), for the custom family only.
    constexpr LumoWeight accessibilityWeight() const { return accessibilityWeight_; }
    // Letter spacing in points.
    constexpr CoreGraphics::CGFloat kerning() const { return kerning_; }
    // The text colour when a caller gives none.
    constexpr const LumoColor& preferredColor() const { return preferredColor_; }
    // Used by the declarative bridge for the custom family from OS 14 on; the system font there is
    // built without it.
    constexpr LumoScalingStyle scalingStyle() const { return scalingStyle_; }

    // The weight's name, "@", the size with at least one decimal, and "pt": "regular@14.0pt".
    std::string description() const;

    // Compares sizes and kerning exactly, with no tolerance, and counts fields that may not show
    // on screen, such as the curve. Written out by hand, so a new field must be added here, and in
    // the hash if it is to tell styles apart.
    friend constexpr bool operator==(const LumoTextStyle& a, const LumoTextStyle& b) {
        return a.baseSize_ == b.baseSize_ && a.weight_ == b.weight_ &&
               a.accessibilityWeight_ == b.accessibilityWeight_ && a.kerning_ == b.kerning_ &&
               a.preferredColor_ == b.preferredColor_ && a.scalingStyle_ == b.scalingStyle_;
    }

    // The named styles; values below the class.
    static constexpr LumoTextStyle body10();
    // Functions and not constants: a constexpr static member of the class's own type cannot be
    // initialised inside the class, where the type is still incomplete. Being constexpr they are
    // implicitly inline, so several source files may include the definitions.
    static constexpr LumoTextStyle body10Semibold();
    static constexpr LumoTextStyle body12();
    static constexpr LumoTextStyle body14();
    static constexpr LumoTextStyle body14Semibold();
    static constexpr LumoTextStyle body16();
    static constexpr LumoTextStyle body16Semibold();
    static constexpr LumoTextStyle body20();
    static constexpr LumoTextStyle button12();
    static constexpr LumoTextStyle button16();
    static constexpr LumoTextStyle context12();
    static constexpr LumoTextStyle context14();
    static constexpr LumoTextStyle link();
    static constexpr LumoTextStyle overline10();
    static constexpr LumoTextStyle title10Semibold();
    static constexpr LumoTextStyle title12Semibold();
    static constexpr LumoTextStyle title14Semibold();
    static constexpr LumoTextStyle title16Regular();
    static constexpr LumoTextStyle title16Medium();
    static constexpr LumoTextStyle title16Semibold();
    static constexpr LumoTextStyle title18Semibold();
    static constexpr LumoTextStyle title20Regular();
    static constexpr LumoTextStyle title20Medium();
    static constexpr LumoTextStyle title20Semibold();
    static constexpr LumoTextStyle title24Semibold();

    // The 25 named styles above, in their order (body10 first, title24Semibold last).
    static std::span<const LumoTextStyle> preferredStyles();

private:
    // The constructor initialises the fields in this declaration order, whatever the order of its
    // initialiser list; keep the two the same.
    CoreGraphics::CGFloat baseSize_;
    LumoWeight weight_;
    // May equal weight_, as in body10Semibold(), and then bold text changes nothing.
    LumoWeight accessibilityWeight_;
    // Negative values tighten the text and zero leaves the font's own spacing.
    CoreGraphics::CGFloat kerning_;
    LumoColor preferredColor_;
    LumoScalingStyle scalingStyle_;
};

// The body styles share the body curve and the primary text colour. Here bold text turns regular
// into medium.
constexpr LumoTextStyle LumoTextStyle::body10() {
    return {10, LumoWeight::regular, LumoWeight::medium, 0, LumoColor::primaryText(), LumoScalingStyle::body};
}
// Already semibold, so both weights are the same and the bold-text setting has no effect on it.
constexpr LumoTextStyle LumoTextStyle::body10Semibold() {
    return {10, LumoWeight::semibold, LumoWeight::semibold, 0, LumoColor::primaryText(), LumoScalingStyle::body};
}
constexpr LumoTextStyle LumoTextStyle::body12() {
    return {12, LumoWeight::regular, LumoWeight::medium, -0.2, LumoColor::primaryText(), LumoScalingStyle::body};
}
constexpr LumoTextStyle LumoTextStyle::body14() {
    return {14, LumoWeight::regular, LumoWeight::medium, -0.2, LumoColor::primaryText(), LumoScalingStyle::body};
}
constexpr LumoTextStyle LumoTextStyle::body14Semibold() {
    return {14, LumoWeight::semibold, LumoWeight::semibold, -0.2, LumoColor::primaryText(), LumoScalingStyle::body};
}
// Tighter than its neighbours: -0.4 against -0.2 in both body14() and body20(), so kerning does
// not simply follow size.
constexpr LumoTextStyle LumoTextStyle::body16() {
    return {16, LumoWeight::regular, LumoWeight::medium, -0.4, LumoColor::primaryText(), LumoScalingStyle::body};
}
constexpr LumoTextStyle LumoTextStyle::body16Semibold() {
    return {16, LumoWeight::semibold, LumoWeight::semibold, -0.4, LumoColor::primaryText(), LumoScalingStyle::body};
}
constexpr LumoTextStyle LumoTextStyle::body20() {
    return {20, LumoWeight::regular, LumoWeight::medium, -0.2, LumoColor::primaryText(), LumoScalingStyle::body};
}
// The button styles follow the callout curve and start at medium, which bold text raises to
// semibold. The two differ only in size.
constexpr LumoTextStyle LumoTextStyle::button12() {
    return {12, LumoWeight::medium, LumoWeight::semibold, -0.2, LumoColor::primaryText(), LumoScalingStyle::callout};
}
constexpr LumoTextStyle LumoTextStyle::button16() {
    return {16, LumoWeight::medium, LumoWeight::semibold, -0.2, LumoColor::primaryText(), LumoScalingStyle::callout};
}
// The two context styles are the only named ones with gray6 as preferred colour; a colour passed
// to textStyle() still replaces it.
constexpr LumoTextStyle LumoTextStyle::context12() {
    return {12, LumoWeight::regular, LumoWeight::medium, 0, LumoColor::gray6(), LumoScalingStyle::footnote};
}
constexpr LumoTextStyle LumoTextStyle::context14() {
    return {14, LumoWeight::regular, LumoWeight::medium, 0, LumoColor::gray6(), LumoScalingStyle::footnote};
}
// Same size, weights, kerning and colour as body12(); only the callout curve sets it apart, so the
// two compare unequal.
constexpr LumoTextStyle LumoTextStyle::link() {
    return {12, LumoWeight::regular, LumoWeight::medium, -0.2, LumoColor::primaryText(), LumoScalingStyle::callout};
}
// The only named style with positive kerning: 1.5 points of extra space, where the others have
// zero or less.
constexpr LumoTextStyle LumoTextStyle::overline10() {
    return {10, LumoWeight::medium, LumoWeight::semibold, 1.5, LumoColor::primaryText(), LumoScalingStyle::caption1};
}
// Differs from body10Semibold() only in its curve, title3 in place of body.
constexpr LumoTextStyle LumoTextStyle::title10Semibold() {
    return {10, LumoWeight::semibold, LumoWeight::semibold, 0, LumoColor::primaryText(), LumoScalingStyle::title3};
}
constexpr LumoTextStyle LumoTextStyle::title12Semibold() {
    return {12, LumoWeight::semibold, LumoWeight::semibold, -0.2, LumoColor::primaryText(), LumoScalingStyle::title3};
}
constexpr LumoTextStyle LumoTextStyle::title14Semibold() {
    return {14, LumoWeight::semibold, LumoWeight::semibold, -0.2, LumoColor::primaryText(), LumoScalingStyle::title3};
}
// Looser than body16(), -0.2 against -0.4, and on the title3 curve; size, weights and colour are
// the same.
constexpr LumoTextStyle LumoTextStyle::title16Regular() {
    return {16, LumoWeight::regular, LumoWeight::medium, -0.2, LumoColor::primaryText(), LumoScalingStyle::title3};
}
// Kerned at -0.4, while the regular and semibold titles of this size have -0.2.
constexpr LumoTextStyle LumoTextStyle::title16Medium() {
    return {16, LumoWeight::medium, LumoWeight::semibold, -0.4, LumoColor::primaryText(), LumoScalingStyle::title3};
}
constexpr LumoTextStyle LumoTextStyle::title16Semibold() {
    return {16, LumoWeight::semibold, LumoWeight::semibold, -0.2, LumoColor::primaryText(), LumoScalingStyle::title3};
}
constexpr LumoTextStyle LumoTextStyle::title18Semibold() {
    return {18, LumoWeight::semibold, LumoWeight::semibold, -0.4, LumoColor::primaryText(), LumoScalingStyle::title3};
}
constexpr LumoTextStyle LumoTextStyle::title20Regular() {
    return {20, LumoWeight::regular, LumoWeight::medium, -0.4, LumoColor::primaryText(), LumoScalingStyle::title3};
}
// Shares size, kerning and curve with title20Regular(); only the two weights move up a step.
constexpr LumoTextStyle LumoTextStyle::title20Medium() {
    return {20, LumoWeight::medium, LumoWeight::semibold, -0.4, LumoColor::primaryText(), LumoScalingStyle::title3};
}
// Kerned tighter than the other two 20-point titles, -0.6 against -0.4.
constexpr LumoTextStyle LumoTextStyle::title20Semibold() {
    return {20, LumoWeight::semibold, LumoWeight::semibold, -0.6, LumoColor::primaryText(), LumoScalingStyle::title3};
}
// The only title on the title2 curve; the smaller ones follow title3.
constexpr LumoTextStyle LumoTextStyle::title24Semibold() {
    return {24, LumoWeight::semibold, LumoWeight::semibold, -0.6, LumoColor::primaryText(), LumoScalingStyle::title2};
}

} // namespace LumoCore

// Lets a style be a key in the unordered containers. Only declared here, with the body in the
// .cpp. It must not depend on anything operator== ignores, or equal styles could land in different
// buckets.
template <>
struct std::hash<LumoCore::LumoTextStyle> {
    std::size_t operator()(const LumoCore::LumoTextStyle& style) const noexcept;
};
