/*
 * Packs colours into 32-bit numbers and builds the design system's tokens from them. A StaticColor
 * is one packed number, a DynamicColor groups four, a Storage holds one or the other, and
 * LumoColor wraps a Storage. An alpha update follows the same chain: it asks which case is held,
 * replaces the low byte of one or four numbers and wraps the result again. Hashing follows that
 * nesting too and has to agree with the defaulted equality at each level. The header with the
 * bodies of the semantic colours is included last, when the class is complete.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace LumoCore {

// The design system's colour token: one fixed colour, or four variants of which the one for the
// drawing environment's interface style and contrast is chosen when a platform colour resolves it.
// A plain value, usable in constant expressions; platform colours come from makeUIColor().
class LumoColor {
public:
    // One colour as 0xRRGGBBAA: red in the top byte, alpha in the lowest (255 is opaque).
    class StaticColor {
    public:
        // init(value:) and init(integerLiteral:): implicit, so a literal 0xRRGGBBAA is a colour.
        constexpr StaticColor(std::uint32_t value) : value_(value) {}
        // Each byte is widened before its shift. Left alone it would promote to a signed int, and
        // red moved up by 24 bits would run into the sign bit. (255, 153, 51, 255) packs to
        // 0xFF9933FF.
        constexpr StaticColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
            : value_(std::uint32_t(red) << 24 | std::uint32_t(green) << 16 | std::uint32_t(blue) << 8 | alpha) {}

        // init(hex:): every "#" is dropped, the rest must be hex digits (no sign, no space, no "0x")
        // making a number of at most 32 bits. Up to six digits read as RRGGBB and come out opaque;
        // seven or more read as RRGGBBAA, so description() reads back as the same colour. Short
        // forms are not expanded: "FFF" is 0x000FFFFF.
        static std::optional<StaticColor> fromHex(std::string_view hex);

        constexpr std::uint32_t value() const { return value_; }
        // The channel readers shift the wanted byte to the bottom and let the cast to eight bits
        // drop whatever is above it. For 0xFF9933FF, green() shifts to 0xFF99 and keeps 0x99,
        // which is 153.
        constexpr std::uint8_t red() const { return std::uint8_t(value_ >> 24); }
        constexpr std::uint8_t green() const { return std::uint8_t(value_ >> 16); }
        constexpr std::uint8_t blue() const { return std::uint8_t(value_ >> 8); }
        constexpr std::uint8_t alpha() const { return std::uint8_t(value_); }

        // The same red, green and blue with this alpha byte, stored as given.
        constexpr StaticColor updatingAlpha(std::uint8_t alpha) const { return (value_ & 0xFFFFFF00u) | alpha; }

        // "#FF9933FF": eight upper-case hex digits.
        std::string description() const;
        // "#FF9933FF (r:255, g:153, b:51, a:255)".
        std::string debugDescription() const;

        // Compares the whole packed number, so two colours that differ only in alpha are not
        // equal.
        friend constexpr bool operator==(const StaticColor&, const StaticColor&) = default;

        // The palette: opaque colours by hue and step. Ramps and grays run light (50) to dark (900),
        // accents light (100) to dark (700); in the five short families 300 is darker than 500.
        static constexpr StaticColor blue50() { return 0xF5FBFFFF; }
        // A palette literal has to spell out its trailing FF, as nothing fills in the alpha.
        // 0xE5F2F9 alone would be read as 0x00E5F2F9: red 0, green 229, blue 242 and alpha 249.
        static constexpr StaticColor blue100() { return 0xE5F2F9FF; }
        static constexpr StaticColor blue200() { return 0xB8DFF4FF; }
        static constexpr StaticColor blue300() { return 0x95D0F4FF; }
        static constexpr StaticColor blue400() { return 0x80C2F0FF; }
        static constexpr StaticColor blue500() { return 0x76B6EFFF; }
        static constexpr StaticColor blue600() { return 0x6EA7DEFF; }
        static constexpr StaticColor blue700() { return 0x5481D4FF; }
        static constexpr StaticColor blue800() { return 0x3165C4FF; }
        // The blue ramp darkens mainly through red, which goes from 245 at step 50 to 4 here,
        // while blue stays at 188 or above.
        static constexpr StaticColor blue900() { return 0x0444BCFF; }
        static constexpr StaticColor blueAccent100() { return 0xBBE5FCFF; }
        // linkAccent200() repeats this number as a literal of its own, so a change here does not
        // reach it.
        static constexpr StaticColor blueAccent200() { return 0x8FD0FAFF; }
        static constexpr StaticColor blueAccent400() { return 0x78BEFAFF; }
        static constexpr StaticColor blueAccent700() { return 0x2C81F2FF; }

        // Blue reaches 0 at step 500 and green at step 800, so brown800 and brown900 consist of
        // red alone: 39 and 31.
        static constexpr StaticColor brown50() { return 0xBDA595FF; }
        static constexpr StaticColor brown100() { return 0xA68577FF; }
        static constexpr StaticColor brown200() { return 0x8A6656FF; }
        static constexpr StaticColor brown300() { return 0x6F4735FF; }
        static constexpr StaticColor brown400() { return 0x5A311EFF; }
        static constexpr StaticColor brown500() { return 0x401C00FF; }
        static constexpr StaticColor brown600() { return 0x3A1100FF; }
        static constexpr StaticColor brown700() { return 0x2E0300FF; }
        static constexpr StaticColor brown800() { return 0x270000FF; }
        static constexpr StaticColor brown900() { return 0x1F0000FF; }

        // From step 500 on blue is 0, and the ramp darkens through red and green together, from
        // (129, 176, 0) at 500 to (34, 90, 0) at 900.
        static constexpr StaticColor green50() { return 0xF3FDDDFF; }
        static constexpr StaticColor green100() { return 0xDCF5A3FF; }
        static constexpr StaticColor green200() { return 0xB9DB70FF; }
        static constexpr StaticColor green300() { return 0xA0C255FF; }
        static constexpr StaticColor green400() { return 0x92B934FF; }
        static constexpr StaticColor green500() { return 0x81B000FF; }
        static constexpr StaticColor green600() { return 0x6F9F00FF; }
        static constexpr StaticColor green700() { return 0x5D8C00FF; }
        static constexpr StaticColor green800() { return 0x487A00FF; }
        static constexpr StaticColor green900() { return 0x225A00FF; }
        // The first three accents hold green at 235 or 236 and step down in red: 196, 173, 116.
        // Only greenAccent700 lowers green, to 201.
        static constexpr StaticColor greenAccent100() { return 0xC4EC61FF; }
        static constexpr StaticColor greenAccent200() { return 0xADEB00FF; }
        static constexpr StaticColor greenAccent400() { return 0x74EB00FF; }
        static constexpr StaticColor greenAccent700() { return 0x62C900FF; }

        // Red stays between 226 and 255 through the whole ramp. The steps are carried by green,
        // which falls from 241 to 87, and by blue, which falls from 226 to 39.
        static constexpr StaticColor orange50() { return 0xFDF1E2FF; }
        static constexpr StaticColor orange100() { return 0xF9E3C7FF; }
        static constexpr StaticColor orange200() { return 0xFBCD96FF; }
        static constexpr StaticColor orange300() { return 0xFCB765FF; }
        static constexpr StaticColor orange400() { return 0xFDA645FF; }
        static constexpr StaticColor orange500() { return 0xFF9933FF; }
        static constexpr StaticColor orange600() { return 0xF98E2FFF; }
        static constexpr StaticColor orange700() { return 0xF47E2EFF; }
        static constexpr StaticColor orange800() { return 0xEC702BFF; }
        static constexpr StaticColor orange900() { return 0xE25727FF; }
        static constexpr StaticColor orangeAccent100() { return 0xFCD194FF; }
        static constexpr StaticColor orangeAccent200() { return 0xFBAB58FF; }
        static constexpr StaticColor orangeAccent400() { return 0xFD9030FF; }
        static constexpr StaticColor orangeAccent700() { return 0xFA6F2AFF; }

        // Green falls furthest in this ramp, from 250 to 0, while red does not drop below 206.
        static constexpr StaticColor pink50() { return 0xFFFAFBFF; }
        static constexpr StaticColor pink100() { return 0xFCEFF2FF; }
        static constexpr StaticColor pink200() { return 0xFDD5DFFF; }
        static constexpr StaticColor pink300() { return 0xFCBECCFF; }
        static constexpr StaticColor pink400() { return 0xFCA6B6FF; }
        static constexpr StaticColor pink500() { return 0xFC8D9CFF; }
        static constexpr StaticColor pink600() { return 0xF47195FF; }
        static constexpr StaticColor pink700() { return 0xEA4471FF; }
        static constexpr StaticColor pink800() { return 0xE7275CFF; }
        static constexpr StaticColor pink900() { return 0xCE0039FF; }
        static constexpr StaticColor pinkAccent100() { return 0xFECFDCFF; }
        // pinkAccent200 and pinkAccent700 have the same numbers as heartAccent200 and
        // heartAccent700. Each is written out separately, so changing one family leaves the other
        // as it was.
        static constexpr StaticColor pinkAccent200() { return 0xFF6482FF; }
        static constexpr StaticColor pinkAccent400() { return 0xF65562FF; }
        static constexpr StaticColor pinkAccent700() { return 0xDC214BFF; }

        // Green is the lowest channel at every step. Red leads blue down to step 600 (187 to 184),
        // and blue leads from step 700 on (175 to 171), so the dark end is slightly cooler.
        static constexpr StaticColor purple50() { return 0xFEF5FDFF; }
        static constexpr StaticColor purple100() { return 0xF7E8F5FF; }
        static constexpr StaticColor purple200() { return 0xEED7EBFF; }
        static constexpr StaticColor purple300() { return 0xDFADDAFF; }
        static constexpr StaticColor purple400() { return 0xD38DCBFF; }
        static constexpr StaticColor purple500() { return 0xC875C0FF; }
        static constexpr StaticColor purple600() { return 0xBB6EB8FF; }
        static constexpr StaticColor purple700() { return 0xAB67AFFF; }
        static constexpr StaticColor purple800() { return 0x9C5FA5FF; }
        static constexpr StaticColor purple900() { return 0x835497FF; }
        // Blue is 255 in all four accents, and green sets them apart: 200, 147, 119 and 104.
        static constexpr StaticColor purpleAccent100() { return 0xFFC8FFFF; }
        static constexpr StaticColor purpleAccent200() { return 0xFF93FFFF; }
        static constexpr StaticColor purpleAccent400() { return 0xFF77FFFF; }
        static constexpr StaticColor purpleAccent700() { return 0xEF68FFFF; }

        // Red alone does not show the order here: it is 237 at step 300 but 250 at 400 and 254 at
        // 500. Green and blue do, as both drop at every step, green from 235 to 31.
        static constexpr StaticColor red50() { return 0xFFEBF0FF; }
        static constexpr StaticColor red100() { return 0xFFD1D7FF; }
        static constexpr StaticColor red200() { return 0xF79C9DFF; }
        static constexpr StaticColor red300() { return 0xED7677FF; }
        static constexpr StaticColor red400() { return 0xFA5754FF; }
        static constexpr StaticColor red500() { return 0xFE463AFF; }
        static constexpr StaticColor red600() { return 0xEE3C39FF; }
        static constexpr StaticColor red700() { return 0xDB2F32FF; }
        static constexpr StaticColor red800() { return 0xCE2A2BFF; }
        static constexpr StaticColor red900() { return 0xC01F1EFF; }
        static constexpr StaticColor redAccent100() { return 0xFF8F84FF; }
        static constexpr StaticColor redAccent200() { return 0xFF5456FF; }
        static constexpr StaticColor redAccent400() { return 0xFF1B4AFF; }
        static constexpr StaticColor redAccent700() { return 0xDF0304FF; }

        // Red is above green and green above blue at every step, as in tan500, which is (162, 118,
        // 82). Like brown, this family has no accents.
        static constexpr StaticColor tan50() { return 0xECDED3FF; }
        static constexpr StaticColor tan100() { return 0xE5D3C5FF; }
        static constexpr StaticColor tan200() { return 0xDDC4B1FF; }
        static constexpr StaticColor tan300() { return 0xD1B197FF; }
        static constexpr StaticColor tan400() { return 0xC29675FF; }
        static constexpr StaticColor tan500() { return 0xA27652FF; }
        static constexpr StaticColor tan600() { return 0x886348FF; }
        static constexpr StaticColor tan700() { return 0x715440FF; }
        static constexpr StaticColor tan800() { return 0x5E4838FF; }
        static constexpr StaticColor tan900() { return 0x4E3D31FF; }

        // The steps are not evenly spaced. Green falls by 16 from teal600 to teal700, where red
        // stays at 81, and then by 64 from teal700 to teal800.
        static constexpr StaticColor teal50() { return 0xF0FFFFFF; }
        static constexpr StaticColor teal100() { return 0xE3FCFCFF; }
        static constexpr StaticColor teal200() { return 0xBCFFFFFF; }
        static constexpr StaticColor teal300() { return 0x89F5F1FF; }
        static constexpr StaticColor teal400() { return 0x68E6E0FF; }
        static constexpr StaticColor teal500() { return 0x58D6CEFF; }
        static constexpr StaticColor teal600() { return 0x51C6BDFF; }
        static constexpr StaticColor teal700() { return 0x51B6ADFF; }
        static constexpr StaticColor teal800() { return 0x20766EFF; }
        static constexpr StaticColor teal900() { return 0x14655DFF; }
        // Green is 255 in all four accents. Red separates the first three, 228, 160 and 100, and
        // tealAccent700 differs from the third mainly by a blue of 238.
        static constexpr StaticColor tealAccent100() { return 0xE4FFFFFF; }
        static constexpr StaticColor tealAccent200() { return 0xA0FFFFFF; }
        static constexpr StaticColor tealAccent400() { return 0x64FFFFFF; }
        static constexpr StaticColor tealAccent700() { return 0x61FFEEFF; }

        // Red stays at 243 or above, and green carries the darkening, from 245 down to 113. The
        // dark end therefore leans towards orange: yellow900 is (243, 113, 11).
        static constexpr StaticColor yellow50() { return 0xFAF5D7FF; }
        static constexpr StaticColor yellow100() { return 0xFAF0B5FF; }
        static constexpr StaticColor yellow200() { return 0xFBEA8CFF; }
        static constexpr StaticColor yellow300() { return 0xFEE766FF; }
        static constexpr StaticColor yellow400() { return 0xFEE445FF; }
        static constexpr StaticColor yellow500() { return 0xFFE121FF; }
        static constexpr StaticColor yellow600() { return 0xFDCD1AFF; }
        static constexpr StaticColor yellow700() { return 0xFAB617FF; }
        static constexpr StaticColor yellow800() { return 0xF89D14FF; }
        static constexpr StaticColor yellow900() { return 0xF3710BFF; }
        static constexpr StaticColor yellowAccent100() { return 0xFEF67CFF; }
        // From here on the accents differ only in green, 244, 225 and 204, with red at 255 and
        // blue at 0.
        static constexpr StaticColor yellowAccent200() { return 0xFFF400FF; }
        static constexpr StaticColor yellowAccent400() { return 0xFFE100FF; }
        static constexpr StaticColor yellowAccent700() { return 0xFFCC00FF; }

        // Black stands outside the ramp: gray900 stops at 0x0F0F0F. White does not, as gray50 is
        // the same number.
        static constexpr StaticColor black() { return 0x000000FF; }
        static constexpr StaticColor gray50() { return 0xFFFFFFFF; }
        static constexpr StaticColor gray100() { return 0xFCFCFBFF; }
        static constexpr StaticColor gray200() { return 0xF8F6F2FF; }
        // 250 and 650 are half steps that the hue ramps do not have.
        static constexpr StaticColor gray250() { return 0xF4F1ECFF; }
        static constexpr StaticColor gray300() { return 0xECEBE9FF; }
        static constexpr StaticColor gray400() { return 0xCECECDFF; }
        static constexpr StaticColor gray500() { return 0x939290FF; }
        // From here down to gray900 the three channels are equal. Steps 100 to 500 are slightly
        // warm, with blue the lowest channel: gray500 is (147, 146, 144).
        static constexpr StaticColor gray600() { return 0x767676FF; }
        static constexpr StaticColor gray650() { return 0x585858FF; }
        static constexpr StaticColor gray700() { return 0x4A4A4AFF; }
        static constexpr StaticColor gray800() { return 0x242424FF; }
        static constexpr StaticColor gray900() { return 0x0F0F0FFF; }
        static constexpr StaticColor white() { return 0xFFFFFFFF; }

        // Each channel of heart500 is 45 or 46 above that of heart300, which gives a lighter tone
        // of nearly the same hue.
        static constexpr StaticColor heart300() { return 0xC15D5AFF; }
        static constexpr StaticColor heart500() { return 0xEF8A87FF; }
        static constexpr StaticColor heartAccent200() { return 0xFF6482FF; }
        static constexpr StaticColor heartAccent700() { return 0xDC214BFF; }

        static constexpr StaticColor link300() { return 0x3D81B5FF; }
        static constexpr StaticColor link500() { return 0x78C3FBFF; }
        static constexpr StaticColor linkAccent200() { return 0x8FD0FAFF; }
        static constexpr StaticColor linkAccent700() { return 0x0565ADFF; }

        // premiumBronze300 and premiumBronzeAccent700 are the same number, written out twice, so a
        // change to one has to be repeated if they are to stay equal.
        static constexpr StaticColor premiumBronze300() { return 0x8E5727FF; }
        static constexpr StaticColor premiumBronze500() { return 0xBD6920FF; }
        static constexpr StaticColor premiumBronzeAccent200() { return 0x7F3E06FF; }
        static constexpr StaticColor premiumBronzeAccent700() { return 0x8E5727FF; }

        static constexpr StaticColor premiumGold300() { return 0xCB9A17FF; }
        static constexpr StaticColor premiumGold500() { return 0xE9B83FFF; }
        static constexpr StaticColor premiumGoldAccent200() { return 0xEEC24CFF; }
        static constexpr StaticColor premiumGoldAccent700() { return 0xBF8800FF; }

        // Blue is the highest channel in all four silvers, 4 to 9 above green, so they are faintly
        // blue and not neutral grays.
        static constexpr StaticColor premiumSilver300() { return 0x74797EFF; }
        static constexpr StaticColor premiumSilver500() { return 0x97A0A9FF; }
        static constexpr StaticColor premiumSilverAccent200() { return 0x95999DFF; }
        static constexpr StaticColor premiumSilverAccent700() { return 0x515961FF; }

    private:
        // The only field, so a colour is copied, compared and hashed as one 32-bit number.
        std::uint32_t value_;
    };

    // The four appearance variants, in the order of the constructor, equality and hashing.
    struct DynamicColor {
        // All four members have the same type, so the compiler cannot notice a swap. Code that
        // fills them by position, such as updatingAlpha() and LumoColor's constructor, relies on
        // this order.
        StaticColor regularLight;
        StaticColor highContrastLight;
        StaticColor regularDark;
        StaticColor highContrastDark;

        // Every variant with this alpha byte.
        constexpr DynamicColor updatingAlpha(std::uint8_t alpha) const {
            // Differences in alpha between the variants are lost. With alpha 127, 0x000000FF and
            // 0xFFFFFF80 become 0x0000007F and 0xFFFFFF7F.
            return {regularLight.updatingAlpha(alpha), highContrastLight.updatingAlpha(alpha),
                    regularDark.updatingAlpha(alpha), highContrastDark.updatingAlpha(alpha)};
        }

        friend constexpr bool operator==(const DynamicColor&, const DynamicColor&) = default;
    };

    // What a token holds: case 0 static, case 1 dynamic. A static and a dynamic storage are never
    // equal, even when all four variants equal the static colour.
    class Storage {
    public:
        // The constructors are private, so a storage is made through a factory whose name states
        // the case. The trailing underscore is needed because static is a keyword.
        static constexpr Storage static_(StaticColor color) { return Storage(color); }
        static constexpr Storage dynamic(DynamicColor color) { return Storage(color); }

        constexpr bool isStatic() const { return value_.index() == 0; }
        constexpr bool isDynamic() const { return value_.index() == 1; }
        // Only for the case the storage holds.
        constexpr const StaticColor& asStatic() const { return std::get<0>(value_); }
        // std::get throws std::bad_variant_access when the other case is held, and in a constant
        // expression that is a compile error. Check isDynamic() first. The reference points into
        // this storage and must not outlive it.
        constexpr const DynamicColor& asDynamic() const { return std::get<1>(value_); }
        // The case index: 0 static, 1 dynamic.
        constexpr std::size_t index() const { return value_.index(); }

        // std::variant compares the index before the value, which is what keeps a static and a
        // dynamic storage apart.
        friend constexpr bool operator==(const Storage&, const Storage&) = default;

    private:
        // Naming the index ties each constructor to its case, without leaving the choice to the
        // variant's conversion rules.
        constexpr explicit Storage(StaticColor color) : value_(std::in_place_index<0>, color) {}
        constexpr explicit Storage(DynamicColor color) : value_(std::in_place_index<1>, color) {}

        // The order of the two types matters: isStatic(), asStatic(), index() and through it the
        // hash all count on the static colour being alternative 0.
        std::variant<StaticColor, DynamicColor> value_;
    };

    // The one-argument constructors are explicit, so a bare number turns into a StaticColor by
    // itself but not into a token. The four-argument one accepts plain literals, as each converts
    // to StaticColor. There is no default constructor, so a token has to be given its colours.
    constexpr explicit LumoColor(Storage storage) : storage_(storage) {}
    // init(value:)
    constexpr explicit LumoColor(std::uint32_t value) : storage_(Storage::static_(StaticColor(value))) {}
    // init(staticColor:)
    constexpr explicit LumoColor(StaticColor staticColor) : storage_(Storage::static_(staticColor)) {}
    // init(regularLight:highContrastLight:regularDark:highContrastDark:)
    constexpr LumoColor(StaticColor regularLight, StaticColor highContrastLight, StaticColor regularDark,
                        StaticColor highContrastDark)
        : storage_(Storage::dynamic({regularLight, highContrastLight, regularDark, highContrastDark})) {}

    // Returns a reference into the token, not a copy. When the token is a temporary, copy the
    // Storage if it is needed beyond the full expression.
    constexpr const Storage& storage() const { return storage_; }

    // The opacity, nominally 0...1, becomes one alpha byte for every variant: clamped to at most 1
    // (not-a-number counts as 1), then to at least 0, times 255, fraction dropped (0.5 gives 127).
    // The token stays static or dynamic.
    LumoColor updatingAlpha(double opacity) const;
    // Replaces this token by updatingAlpha(opacity).
    void updateAlpha(double opacity) { *this = updatingAlpha(opacity); }

    // Fully transparent black, static.
    static constexpr LumoColor clear() { return LumoColor(0u); }

    // The semantic colours, by role; values in LumoColorSemantic.hpp.

    // Buttons: the design-system controls.
    static constexpr LumoColor buttonPrimaryGrayBackground();
    // These constexpr functions have no body at this point, and a constant expression can use one
    // only after its definition has been seen. Including this header is enough, since it brings in
    // the definitions at its end.
    static constexpr LumoColor buttonPrimaryGrayBackgroundDisabled();
    static constexpr LumoColor buttonPrimaryGrayContent();
    static constexpr LumoColor buttonPrimaryGrayContentDisabled();
    static constexpr LumoColor buttonPrimaryGrayHighlight();
    static constexpr LumoColor buttonPrimaryOrangeBackground();
    static constexpr LumoColor buttonPrimaryOrangeBackgroundDisabled();
    static constexpr LumoColor buttonPrimaryOrangeContent();
    static constexpr LumoColor buttonPrimaryOrangeContentDisabled();
    static constexpr LumoColor buttonPrimaryOrangeHighlight();
    static constexpr LumoColor buttonPrimaryPremiumBackground();
    static constexpr LumoColor buttonPrimaryPremiumBackgroundDisabled();
    static constexpr LumoColor buttonPrimaryPremiumContent();
    static constexpr LumoColor buttonPrimaryPremiumContentDisabled();
    static constexpr LumoColor buttonPrimaryPremiumHighlight();
    static constexpr LumoColor buttonPrimaryTranslucentBackground();
    static constexpr LumoColor buttonPrimaryTranslucentBackgroundDisabled();
    static constexpr LumoColor buttonPrimaryTranslucentContent();
    static constexpr LumoColor buttonPrimaryTranslucentContentDisabled();
    static constexpr LumoColor buttonPrimaryTranslucentHighlight();
    static constexpr LumoColor buttonPrimaryTranslucentStroke();
    static constexpr LumoColor buttonPrimaryTranslucentStrokeDisabled();
    static constexpr LumoColor buttonReactionBackground();
    static constexpr LumoColor buttonReactionBackgroundSelected();
    static constexpr LumoColor buttonReactionContent();
    static constexpr LumoColor buttonReactionContentSelected();
    static constexpr LumoColor buttonReactionOutlineSelected();
    static constexpr LumoColor buttonSecondaryContent();
    static constexpr LumoColor buttonSecondaryContentDisabled();
    static constexpr LumoColor buttonSecondaryHighlight();
    static constexpr LumoColor buttonSecondaryOutline();
    static constexpr LumoColor buttonSecondaryOutlineDisabled();
    static constexpr LumoColor buttonSmallContent();
    static constexpr LumoColor buttonSmallContentDisabled();
    static constexpr LumoColor buttonTertiaryContent();
    static constexpr LumoColor buttonTertiaryContentDisabled();

    // Hues (brown is static).
    static constexpr LumoColor blue();
    // Code that treats the hues alike must ask for the case first, as asDynamic() throws on a
    // static token such as this one.
    static constexpr LumoColor brown();
    static constexpr LumoColor green();
    static constexpr LumoColor orange();
    static constexpr LumoColor pink();
    static constexpr LumoColor purple();
    static constexpr LumoColor red();
    static constexpr LumoColor tan();
    static constexpr LumoColor teal();
    static constexpr LumoColor yellow();

    // Grays.
    static constexpr LumoColor gray1();
    // These grays are whole tokens, while the palette's gray steps, such as
    // StaticColor::gray200(), are single colours. The two sets differ in type as well as in
    // numbering.
    static constexpr LumoColor gray2();
    static constexpr LumoColor gray3();
    static constexpr LumoColor gray4();
    static constexpr LumoColor gray5();
    static constexpr LumoColor gray6();
    static constexpr LumoColor gray7();
    static constexpr LumoColor gray8();
    static constexpr LumoColor gray9();
    static constexpr LumoColor gray10();
    static constexpr LumoColor gray11();

    // Accents.
    static constexpr LumoColor heart();
    static constexpr LumoColor link();
    static constexpr LumoColor premiumBronze();
    static constexpr LumoColor premiumGold();
    static constexpr LumoColor premiumSilver();

    // Brands of outside services (all static but apple and facebook).
    static constexpr LumoColor apple();
    static constexpr LumoColor facebook();
    static constexpr LumoColor google();
    static constexpr LumoColor instagram();
    static constexpr LumoColor mailRUBlue();
    static constexpr LumoColor mailRUOrange();
    static constexpr LumoColor okRU();
    static constexpr LumoColor pinterest();
    static constexpr LumoColor telegram();
    static constexpr LumoColor twitter();
    static constexpr LumoColor vk();
    static constexpr LumoColor webio();
    static constexpr LumoColor weChat();
    static constexpr LumoColor whatsApp();

    // Backgrounds and text; primaryText, secondaryBackground and secondaryText are copies of gray9, gray1 and gray7.
    static constexpr LumoColor darkBackground();
    static constexpr LumoColor highlight();
    static constexpr LumoColor lightText();
    static constexpr LumoColor premiumAttentionBackground();
    static constexpr LumoColor primaryBackground();
    static constexpr LumoColor primaryText();
    static constexpr LumoColor secondaryBackground();
    static constexpr LumoColor secondaryText();

    friend constexpr bool operator==(const LumoColor&, const LumoColor&) = default;

private:
    // std::variant keeps its value inside the object, so a token owns no memory elsewhere, and
    // copying it copies its one or four colours.
    Storage storage_;
};

} // namespace LumoCore

// The hash specialisations let these types serve as keys in the standard unordered containers.
// Equal values must hash alike, so a hash may use only what equality also compares.
template <>
struct std::hash<LumoCore::LumoColor::StaticColor> {
    std::size_t operator()(const LumoCore::LumoColor::StaticColor& color) const noexcept {
        return std::hash<std::uint32_t>{}(color.value());
    }
};

// Only declared here. The body is in LumoColor.cpp, which includes the hash helpers, so users of
// this header do not need them.
template <>
struct std::hash<LumoCore::LumoColor::DynamicColor> {
    std::size_t operator()(const LumoCore::LumoColor::DynamicColor& color) const noexcept;
};

// Covers the case index as well as the colours, so its body must change along with any case added
// to Storage.
template <>
struct std::hash<LumoCore::LumoColor::Storage> {
    std::size_t operator()(const LumoCore::LumoColor::Storage& storage) const noexcept;
};

// A token is equal to another exactly when their storages are, so the storage's hash serves
// unchanged. A new field in LumoColor that takes part in equality could be mixed in here.
template <>
struct std::hash<LumoCore::LumoColor> {
    std::size_t operator()(const LumoCore::LumoColor& color) const noexcept {
        return std::hash<LumoCore::LumoColor::Storage>{}(color.storage());
    }
};

#include "LumoCore/Main/Color/LumoColorSemantic.hpp"
