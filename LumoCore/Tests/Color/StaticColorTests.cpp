/*
 * Pins the single-colour type: how hex text becomes a 32-bit value, how that value splits into
 * four bytes, and how it is printed, compared and hashed. The tests share no state, but all rest
 * on one layout, with red in the highest byte and alpha in the lowest.
 */
#include "LumoCore/Main/Color/LumoColor.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>

namespace LumoCore {
namespace {

using StaticColor = LumoColor::StaticColor;

TEST(StaticColorTests, HexTextsParseByDigitCount) {
    // An empty value means that the text must be refused.
    struct Case {
        std::string text;
        std::optional<std::uint32_t> value;
    };
    // The digits are counted after the "#" signs are dropped. "FF" has two, so it reads as
    // 0x0000FF with alpha 0xFF appended, making 0x0000FFFF, while the seven digits of "1234567"
    // are taken as the whole value 0x01234567.
    const Case cases[] = {
        // Every "#" goes, wherever it stands; case does not matter.
        {"ff9933ff", 0xFF9933FF},
        {"#ff9933ff", 0xFF9933FF},
        {"##FF9933FF", 0xFF9933FF},
        {"#FF#99#33#FF", 0xFF9933FF},
        {"#Ff9933fF", 0xFF9933FF},
        // Up to six digits are RRGGBB and opaque; short forms are not expanded.
        {"#FF9933", 0xFF9933FF},
        {"FF", 0x0000FFFF},
        {"0", 0x000000FF},
        {"#FFF", 0x000FFFFF},
        // Seven or more digits are RRGGBBAA, leading zeros included.
        {"#000000FF", 0x000000FF},
        {"#00FF00FF", 0x00FF00FF},
        {"1234567", 0x01234567},
        {"0FF9933FF", 0xFF9933FF},
        {"0000000000FF9933FF", 0xFF9933FF},
        // Refused: nothing, signs, spaces, prefixes, other characters, more than 32 bits.
        {"", std::nullopt},
        {"#", std::nullopt},
        {"##", std::nullopt},
        {" #FF9933", std::nullopt},
        {"#FF9933 ", std::nullopt},
        {"0xFF9933", std::nullopt},
        {"#GG9933", std::nullopt},
        {"#FF-993", std::nullopt},
        {"-1", std::nullopt},
        {"+FF9933", std::nullopt},
        {"1FF9933FF", std::nullopt},
        {"FFFFFFFFFFFFFFFFFFFF", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto color = StaticColor::fromHex(c.text);
        // Ends the test at the first disagreement, because color->value() below needs a colour to
        // be present.
        ASSERT_EQ(color.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (c.value) {
            EXPECT_EQ(color->value(), *c.value) << '"' << c.text << '"';
        }
    }
}

TEST(StaticColorTests, ComponentsComposeAndDecompose) {
    constexpr StaticColor composed(255, 153, 51, 255);
    // Checked by the compiler, so the constructor and the comparison must both stay constexpr.
    static_assert(composed == StaticColor(0xFF9933FF));
    EXPECT_EQ(composed.red(), 255);
    EXPECT_EQ(composed.green(), 153);
    EXPECT_EQ(composed.blue(), 51);
    EXPECT_EQ(composed.alpha(), 255);

    // Four different bytes, so two exchanged channels cannot go unnoticed.
    constexpr StaticColor literal = 0x01020304;
    EXPECT_EQ(literal.red(), 1);
    EXPECT_EQ(literal.green(), 2);
    EXPECT_EQ(literal.blue(), 3);
    EXPECT_EQ(literal.alpha(), 4);
}

TEST(StaticColorTests, UpdatingAlphaReplacesOnlyTheLowestByte) {
    const StaticColor orange = 0xFF9933FF;
    const auto clear = orange.updatingAlpha(0);
    EXPECT_EQ(clear.value(), 0xFF993300u);
    EXPECT_EQ(orange.value(), 0xFF9933FFu);
    EXPECT_EQ(orange.updatingAlpha(255), orange);
    // Alpha 0x78 is replaced by 0x9A, not combined with it, and the upper three bytes 0x123456
    // stay.
    EXPECT_EQ(StaticColor(0x12345678).updatingAlpha(0x9A).value(), 0x1234569Au);
}

TEST(StaticColorTests, TextForms) {
    EXPECT_EQ(StaticColor(0).description(), "#00000000");
    EXPECT_EQ(StaticColor(0xFFFFFFFF).description(), "#FFFFFFFF");
    EXPECT_EQ(StaticColor(0x0a0b0c0d).description(), "#0A0B0C0D");
    EXPECT_EQ(StaticColor::black().description(), "#000000FF");
    EXPECT_EQ(StaticColor(0xFF9933FF).debugDescription(), "#FF9933FF (r:255, g:153, b:51, a:255)");
    EXPECT_EQ(StaticColor(0).debugDescription(), "#00000000 (r:0, g:0, b:0, a:0)");
}

TEST(StaticColorTests, EqualityAndHashFollowTheValue) {
    const StaticColor a = 0xFF9933FF;
    EXPECT_NE(a, a.updatingAlpha(0xFE));
    EXPECT_EQ(std::hash<StaticColor>{}(a), std::hash<StaticColor>{}(StaticColor(255, 153, 51, 255)));
    // The first two elements are equal and hash alike, so one is dropped; the third differs only
    // in alpha and stays, leaving two.
    std::unordered_set<StaticColor> set{a, StaticColor(0xFF9933FF), StaticColor(0xFF993300)};
    EXPECT_EQ(set.size(), 2u);
}

} // namespace
} // namespace LumoCore
