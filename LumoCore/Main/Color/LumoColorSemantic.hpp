/*
 * Defines the constexpr accessors that turn a colour role into a LumoColor, leaving the choice of
 * variant to whoever resolves it. Where four values are passed they stand in the order regular
 * light, high-contrast light, regular dark, high-contrast dark; a lone value serves all
 * appearances. Literals are packed as red, green, blue, alpha, with alpha in the lowest byte.
 * Button roles come first, then hues, the gray ramp, brand colours and page roles, the last three
 * of which delegate to the ramp and follow its changes. Constexpr functions are implicitly inline,
 * so several translation units can include these definitions.
 */
#pragma once

// The semantic colours' values: which palette entry or literal each appearance draws. Included by
// LumoColor.hpp; a literal stays a literal even where it equals a palette entry.

#include "LumoCore/Main/Color/LumoColor.hpp"

namespace LumoCore {

// Holds the same four values as gray9() but spells them out, so a change to one does not reach the
// other.
constexpr LumoColor LumoColor::buttonPrimaryGrayBackground() {
    return LumoColor(StaticColor::gray700(), StaticColor::gray800(), StaticColor::gray200(), StaticColor::gray200());
}
// The orange and premium buttons repeat these disabled values, so the three fills look alike when
// disabled; an edit here has to be made in all three to keep that.
constexpr LumoColor LumoColor::buttonPrimaryGrayBackgroundDisabled() {
    return LumoColor(StaticColor::gray400(), StaticColor::gray400(), StaticColor::gray500(), StaticColor::gray400());
}
// Content flips against the fill: gray100 on gray700 in regular light, gray800 on gray200 in
// regular dark.
constexpr LumoColor LumoColor::buttonPrimaryGrayContent() {
    return LumoColor(StaticColor::gray100(), StaticColor::gray100(), StaticColor::gray800(), StaticColor::gray800());
}
constexpr LumoColor LumoColor::buttonPrimaryGrayContentDisabled() {
    return LumoColor(StaticColor::gray600(), StaticColor::gray650(), StaticColor::gray650(), StaticColor::gray650());
}
constexpr LumoColor LumoColor::buttonPrimaryGrayHighlight() {
    // Alpha 0x29 is 41/255, about 0.16. The tint is white over the gray700 and gray800 fills of
    // the light variants and black over the gray200 of the dark ones, so a press shows in both
    // styles.
    return LumoColor(StaticColor(0xFFFFFF29), StaticColor(0xFFFFFF29),
                     StaticColor(0x00000029), StaticColor(0x00000029));
}
constexpr LumoColor LumoColor::buttonPrimaryOrangeBackground() {
    // Regular light shares orange500 with orange(), and both dark variants repeat its literal
    // 0xE27D19FF, so a change of shade belongs in both places. The high-contrast light literal
    // differs from the orange900 used there.
    return LumoColor(StaticColor::orange500(), StaticColor(0xE25727FF),
                     StaticColor(0xE27D19FF), StaticColor(0xE27D19FF));
}
constexpr LumoColor LumoColor::buttonPrimaryOrangeBackgroundDisabled() {
    return LumoColor(StaticColor::gray400(), StaticColor::gray400(), StaticColor::gray500(), StaticColor::gray400());
}
constexpr LumoColor LumoColor::buttonPrimaryOrangeContent() {
    // Contrast matters in light alone, where gray100 becomes gray50; both dark variants use
    // gray800.
    return LumoColor(StaticColor::gray100(), StaticColor::gray50(), StaticColor::gray800(), StaticColor::gray800());
}
constexpr LumoColor LumoColor::buttonPrimaryOrangeContentDisabled() {
    return LumoColor(StaticColor::gray600(), StaticColor::gray650(), StaticColor::gray650(), StaticColor::gray650());
}
constexpr LumoColor LumoColor::buttonPrimaryOrangeHighlight() {
    // Black in all four variants, unlike the gray button's tint, because this fill stays orange in
    // both styles instead of flipping between dark and light.
    return LumoColor(StaticColor(0x00000029), StaticColor(0x00000029),
                     StaticColor(0x00000029), StaticColor(0x00000029));
}
constexpr LumoColor LumoColor::buttonPrimaryPremiumBackground() {
    // Contrast changes this fill in light alone, from 0xE9B83F to 0xBF8800; the two dark variants
    // are equal. The alpha byte is 0xFF throughout, so the fill is opaque.
    return LumoColor(StaticColor(0xE9B83FFF), StaticColor(0xBF8800FF),
                     StaticColor(0xE2A400FF), StaticColor(0xE2A400FF));
}
constexpr LumoColor LumoColor::buttonPrimaryPremiumBackgroundDisabled() {
    return LumoColor(StaticColor::gray400(), StaticColor::gray400(), StaticColor::gray500(), StaticColor::gray400());
}
constexpr LumoColor LumoColor::buttonPrimaryPremiumContent() {
    // Does not flip between styles as the gray and orange contents do: gray700 in regular light
    // and gray800 in the other three, since the fill keeps a similar tone in both styles.
    return LumoColor(StaticColor::gray700(), StaticColor::gray800(), StaticColor::gray800(), StaticColor::gray800());
}
constexpr LumoColor LumoColor::buttonPrimaryPremiumContentDisabled() {
    return LumoColor(StaticColor::gray600(), StaticColor::gray650(), StaticColor::gray650(), StaticColor::gray650());
}
constexpr LumoColor LumoColor::buttonPrimaryPremiumHighlight() {
    return LumoColor(StaticColor(0x00000029), StaticColor(0x00000029),
                     StaticColor(0x00000029), StaticColor(0x00000029));
}
constexpr LumoColor LumoColor::buttonPrimaryTranslucentBackground() {
    // Black at alpha 0x59, 89/255 or about 0.35, so whatever lies behind the button shows through
    // in every appearance.
    return LumoColor(StaticColor(0x00000059), StaticColor(0x00000059),
                     StaticColor(0x00000059), StaticColor(0x00000059));
}
constexpr LumoColor LumoColor::buttonPrimaryTranslucentBackgroundDisabled() {
    // Equal to the enabled background, so the disabled state is told apart by its content colour,
    // gray500 in place of gray50.
    return LumoColor(StaticColor(0x00000059), StaticColor(0x00000059),
                     StaticColor(0x00000059), StaticColor(0x00000059));
}
constexpr LumoColor LumoColor::buttonPrimaryTranslucentContent() {
    return LumoColor(StaticColor::gray50(), StaticColor::gray50(), StaticColor::gray50(), StaticColor::gray50());
}
constexpr LumoColor LumoColor::buttonPrimaryTranslucentContentDisabled() {
    return LumoColor(StaticColor::gray500(), StaticColor::gray500(), StaticColor::gray500(), StaticColor::gray500());
}
constexpr LumoColor LumoColor::buttonPrimaryTranslucentHighlight() {
    // The tint follows the style although the fill does not: black in light and white in dark,
    // both at 41/255.
    return LumoColor(StaticColor(0x00000029), StaticColor(0x00000029),
                     StaticColor(0xFFFFFF29), StaticColor(0xFFFFFF29));
}
constexpr LumoColor LumoColor::buttonPrimaryTranslucentStroke() {
    // White at alpha 0x80, which is 128/255 or about 0.502, in all four variants.
    return LumoColor(StaticColor(0xFFFFFF80), StaticColor(0xFFFFFF80),
                     StaticColor(0xFFFFFF80), StaticColor(0xFFFFFF80));
}
constexpr LumoColor LumoColor::buttonPrimaryTranslucentStrokeDisabled() {
    // Repeats the enabled stroke, so the border does not change when the button is disabled; the
    // two have to be edited together to keep that.
    return LumoColor(StaticColor(0xFFFFFF80), StaticColor(0xFFFFFF80),
                     StaticColor(0xFFFFFF80), StaticColor(0xFFFFFF80));
}
constexpr LumoColor LumoColor::buttonReactionBackground() {
    return LumoColor(StaticColor::gray300(), StaticColor::gray300(), StaticColor::gray650(), StaticColor::gray600());
}
constexpr LumoColor LumoColor::buttonReactionBackgroundSelected() {
    // Selection moves to a different hue family in each style, orange50 in light and tan800 in
    // dark, and contrast has no effect on it.
    return LumoColor(StaticColor::orange50(), StaticColor::orange50(), StaticColor::tan800(), StaticColor::tan800());
}
constexpr LumoColor LumoColor::buttonReactionContent() {
    // The same values as gray7(), written out separately, so the two can drift apart if one is
    // edited.
    return LumoColor(StaticColor::gray600(), StaticColor::gray650(), StaticColor::gray300(), StaticColor::gray300());
}
constexpr LumoColor LumoColor::buttonReactionContentSelected() {
    return LumoColor(StaticColor::orange900(), StaticColor::orange900(),
                     StaticColor::gray50(), StaticColor::gray50());
}
constexpr LumoColor LumoColor::buttonReactionOutlineSelected() {
    // Follows the selected background's families: orange500 around orange50 in light, tan500
    // around tan800 in dark.
    return LumoColor(StaticColor::orange500(), StaticColor::orange500(),
                     StaticColor::tan500(), StaticColor::tan500());
}
constexpr LumoColor LumoColor::buttonSecondaryContent() {
    // Equal to buttonTertiaryContent() in all four variants; the outline, not the text colour,
    // separates the two kinds of button.
    return LumoColor(StaticColor::gray700(), StaticColor::gray700(), StaticColor::gray200(), StaticColor::gray200());
}
constexpr LumoColor LumoColor::buttonSecondaryContentDisabled() {
    // Differs from the tertiary disabled content in regular dark alone: gray600 here, gray650
    // there.
    return LumoColor(StaticColor::gray500(), StaticColor::gray500(), StaticColor::gray600(), StaticColor::gray600());
}
constexpr LumoColor LumoColor::buttonSecondaryHighlight() {
    // The reverse of the gray button's tint, black in light and white in dark, because the
    // outlined presets write no fill for the normal state and the tint has to show against the
    // surroundings.
    return LumoColor(StaticColor(0x00000029), StaticColor(0x00000029),
                     StaticColor(0xFFFFFF29), StaticColor(0xFFFFFF29));
}
constexpr LumoColor LumoColor::buttonSecondaryOutline() {
    // High contrast strengthens the outline in light, from gray400 to gray600; in dark it stays
    // gray500.
    return LumoColor(StaticColor::gray400(), StaticColor::gray600(), StaticColor::gray500(), StaticColor::gray500());
}
constexpr LumoColor LumoColor::buttonSecondaryOutlineDisabled() {
    return LumoColor(StaticColor::gray300(), StaticColor::gray400(), StaticColor::gray650(), StaticColor::gray650());
}
constexpr LumoColor LumoColor::buttonSmallContent() {
    // Has no matching highlight role: the plain presets derive their pressed colour from this one
    // by lowering its alpha to 0.2. The tertiary content works the same way.
    return LumoColor(StaticColor::gray600(), StaticColor::gray600(), StaticColor::gray500(), StaticColor::gray500());
}
constexpr LumoColor LumoColor::buttonSmallContentDisabled() {
    return LumoColor(StaticColor::gray400(), StaticColor::gray500(), StaticColor::gray650(), StaticColor::gray600());
}
constexpr LumoColor LumoColor::buttonTertiaryContent() {
    return LumoColor(StaticColor::gray700(), StaticColor::gray700(), StaticColor::gray200(), StaticColor::gray200());
}
constexpr LumoColor LumoColor::buttonTertiaryContentDisabled() {
    return LumoColor(StaticColor::gray500(), StaticColor::gray500(), StaticColor::gray650(), StaticColor::gray600());
}
constexpr LumoColor LumoColor::blue() {
    // The usual hue pattern is step 500 for regular light, 300 for regular dark and the 200 accent
    // for high-contrast dark. The high-contrast light step varies by hue, blue900 here but
    // green800 and yellow700 below, so it cannot be derived from the others.
    return LumoColor(StaticColor::blue500(), StaticColor::blue900(),
                     StaticColor::blue300(), StaticColor::blueAccent200());
}
constexpr LumoColor LumoColor::brown() { return LumoColor(StaticColor::brown500()); }
constexpr LumoColor LumoColor::green() {
    return LumoColor(StaticColor::green500(), StaticColor::green800(),
                     StaticColor::green300(), StaticColor::greenAccent200());
}
constexpr LumoColor LumoColor::orange() {
    // Departs from the hue pattern in dark, where both variants take one literal and contrast
    // makes no difference.
    return LumoColor(StaticColor::orange500(), StaticColor::orange900(),
                     StaticColor(0xE27D19FF), StaticColor(0xE27D19FF));
}
constexpr LumoColor LumoColor::pink() {
    return LumoColor(StaticColor::pink500(), StaticColor::pink900(),
                     StaticColor::pink300(), StaticColor::pinkAccent200());
}
constexpr LumoColor LumoColor::purple() {
    return LumoColor(StaticColor::purple500(), StaticColor::purple900(),
                     StaticColor::purple300(), StaticColor::purpleAccent200());
}
constexpr LumoColor LumoColor::red() {
    // High-contrast light takes an accent step here, unlike the other basic hues, which use a
    // plain 700, 800 or 900.
    return LumoColor(StaticColor::red500(), StaticColor::redAccent700(),
                     StaticColor::red300(), StaticColor::redAccent200());
}
constexpr LumoColor LumoColor::tan() {
    // High-contrast dark uses tan400 where most hues take an accent.
    return LumoColor(StaticColor::tan500(), StaticColor::tan700(), StaticColor::tan300(), StaticColor::tan400());
}
constexpr LumoColor LumoColor::teal() {
    return LumoColor(StaticColor::teal500(), StaticColor::teal800(),
                     StaticColor::teal300(), StaticColor::tealAccent200());
}
constexpr LumoColor LumoColor::yellow() {
    return LumoColor(StaticColor::yellow500(), StaticColor::yellow700(),
                     StaticColor::yellow300(), StaticColor::yellowAccent200());
}
constexpr LumoColor LumoColor::gray1() {
    // First step of a ramp that runs in opposite directions by style. From gray1() to gray11() the
    // regular light value climbs from gray100 to gray900 while the regular dark value falls from
    // gray800 to gray100. The step number is not the palette number: gray2() is gray200 in regular
    // light but gray700 in regular dark.
    return LumoColor(StaticColor::gray100(), StaticColor::white(), StaticColor::gray800(), StaticColor(0x3D3D3DFF));
}
constexpr LumoColor LumoColor::gray2() {
    return LumoColor(StaticColor::gray200(), StaticColor(0xF8F6F2FF), StaticColor::gray700(), StaticColor::gray600());
}
constexpr LumoColor LumoColor::gray3() {
    return LumoColor(StaticColor::gray250(), StaticColor(0xE9E2D8FF),
                     StaticColor::gray650(), StaticColor(0x888888FF));
}
constexpr LumoColor LumoColor::gray4() {
    return LumoColor(StaticColor::gray300(), StaticColor::gray500(), StaticColor::gray600(), StaticColor(0xA8A8A8FF));
}
constexpr LumoColor LumoColor::gray5() {
    return LumoColor(StaticColor::gray400(), StaticColor(0x5D5C5BFF),
                     StaticColor::gray500(), StaticColor(0xC3C2C1FF));
}
constexpr LumoColor LumoColor::gray6() {
    // Shares its high-contrast light literal with gray5(), so those two steps cannot be told apart
    // in that appearance.
    return LumoColor(StaticColor::gray500(), StaticColor(0x5D5C5BFF),
                     StaticColor::gray400(), StaticColor(0xCECECDFF));
}
constexpr LumoColor LumoColor::gray7() {
    return LumoColor(StaticColor::gray600(), StaticColor::gray650(), StaticColor::gray300(), StaticColor::gray300());
}
constexpr LumoColor LumoColor::gray8() {
    return LumoColor(StaticColor::gray650(), StaticColor::gray700(), StaticColor::gray250(), StaticColor::gray250());
}
constexpr LumoColor LumoColor::gray9() {
    return LumoColor(StaticColor::gray700(), StaticColor::gray800(), StaticColor::gray200(), StaticColor::gray200());
}
constexpr LumoColor LumoColor::gray10() {
    return LumoColor(StaticColor::gray800(), StaticColor::gray800(), StaticColor::gray100(), StaticColor::gray100());
}
constexpr LumoColor LumoColor::gray11() {
    // In regular dark this equals gray10(), both being gray100; the top two steps separate there
    // in high contrast, where this one becomes white.
    return LumoColor(StaticColor::gray900(), StaticColor::gray900(), StaticColor::gray100(), StaticColor::white());
}
constexpr LumoColor LumoColor::heart() {
    // The heart, link and premium metal colours share one pattern: 500, the 700 accent, 300, then
    // the 200 accent.
    return LumoColor(StaticColor::heart500(), StaticColor::heartAccent700(),
                     StaticColor::heart300(), StaticColor::heartAccent200());
}
constexpr LumoColor LumoColor::link() {
    return LumoColor(StaticColor::link500(), StaticColor::linkAccent700(),
                     StaticColor::link300(), StaticColor::linkAccent200());
}
constexpr LumoColor LumoColor::premiumBronze() {
    return LumoColor(StaticColor::premiumBronze500(), StaticColor::premiumBronzeAccent700(),
                     StaticColor::premiumBronze300(), StaticColor::premiumBronzeAccent200());
}
constexpr LumoColor LumoColor::premiumGold() {
    return LumoColor(StaticColor::premiumGold500(), StaticColor::premiumGoldAccent700(),
                     StaticColor::premiumGold300(), StaticColor::premiumGoldAccent200());
}
constexpr LumoColor LumoColor::premiumSilver() {
    return LumoColor(StaticColor::premiumSilver500(), StaticColor::premiumSilverAccent700(),
                     StaticColor::premiumSilver300(), StaticColor::premiumSilverAccent200());
}
constexpr LumoColor LumoColor::apple() {
    // Flips from opaque black in light to opaque white in dark; contrast has no effect.
    return LumoColor(StaticColor(0x000000FF), StaticColor(0x000000FF),
                     StaticColor(0xFFFFFFFF), StaticColor(0xFFFFFFFF));
}
constexpr LumoColor LumoColor::facebook() {
    return LumoColor(StaticColor(0x3976EAFF), StaticColor(0x3976EAFF),
                     StaticColor(0x4889F7FF), StaticColor(0x4889F7FF));
}
// A single value, so the colour does not react to style or contrast; the brand colours below work
// the same way.
constexpr LumoColor LumoColor::google() { return LumoColor(StaticColor(0xFFFFFFFF)); }
constexpr LumoColor LumoColor::instagram() { return LumoColor(StaticColor(0xE1306CFF)); }
constexpr LumoColor LumoColor::mailRUBlue() { return LumoColor(StaticColor(0x2261F0FF)); }
constexpr LumoColor LumoColor::mailRUOrange() { return LumoColor(StaticColor(0xF2A23AFF)); }
constexpr LumoColor LumoColor::okRU() { return LumoColor(StaticColor(0xF08D34FF)); }
constexpr LumoColor LumoColor::pinterest() { return LumoColor(StaticColor(0xD32D2FFF)); }
constexpr LumoColor LumoColor::telegram() { return LumoColor(StaticColor(0x51A7E3FF)); }
constexpr LumoColor LumoColor::twitter() { return LumoColor(StaticColor(0x4BA0ECFF)); }
constexpr LumoColor LumoColor::vk() { return LumoColor(StaticColor(0x507299FF)); }
constexpr LumoColor LumoColor::webio() { return LumoColor(StaticColor(0xEA003BFF)); }
constexpr LumoColor LumoColor::weChat() { return LumoColor(StaticColor(0x25B300FF)); }
constexpr LumoColor LumoColor::whatsApp() { return LumoColor(StaticColor(0x4AC959FF)); }
constexpr LumoColor LumoColor::darkBackground() {
    // Reacts to contrast but not to style: gray900 becomes black in both light and dark. The dark
    // half matches primaryBackground().
    return LumoColor(StaticColor::gray900(), StaticColor::black(), StaticColor::gray900(), StaticColor::black());
}
constexpr LumoColor LumoColor::highlight() {
    // Equal to gray3() value for value, but it does not call it, so a change to gray3() leaves
    // this role as it was.
    return LumoColor(StaticColor::gray250(), StaticColor(0xE9E2D8FF),
                     StaticColor::gray650(), StaticColor(0x888888FF));
}
constexpr LumoColor LumoColor::lightText() {
    // Stays light in both styles, unlike the text roles below that follow the flipping ramp.
    return LumoColor(StaticColor::gray100(), StaticColor::white(), StaticColor::gray250(), StaticColor::gray100());
}
constexpr LumoColor LumoColor::premiumAttentionBackground() {
    // Contrast has no effect; the style alone picks between the pale and the dark literal.
    return LumoColor(StaticColor(0xFFF3D8FF), StaticColor(0xFFF3D8FF),
                     StaticColor(0x453717FF), StaticColor(0x453717FF));
}
constexpr LumoColor LumoColor::primaryBackground() {
    // High contrast pushes the page to its extremes, gray200 to white and gray900 to black.
    return LumoColor(StaticColor::gray200(), StaticColor::white(), StaticColor::gray900(), StaticColor::black());
}
// Calls the ramp, so an edit to gray9() also changes this role and the default label and icon
// colours of a button Appearance.
constexpr LumoColor LumoColor::primaryText() { return gray9(); }
constexpr LumoColor LumoColor::secondaryBackground() { return gray1(); }
constexpr LumoColor LumoColor::secondaryText() { return gray7(); }

} // namespace LumoCore
