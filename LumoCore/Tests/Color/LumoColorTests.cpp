/*
 * Checks LumoColor as a value type: how an opacity becomes an alpha byte, what counts as equal,
 * and that hashes agree with equality. A colour is either static, with one value, or dynamic, with
 * four variants, and the tests run both kinds through the same operations. Values are written as
 * 0xRRGGBBAA, so the last two hex digits are the alpha.
 */
#include "LumoCore/Main/Color/LumoColor.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_set>

namespace LumoCore {
namespace {

using StaticColor = LumoColor::StaticColor;

// The four variants differ in both colour and alpha bytes, so a swapped variant or an alpha that
// was left alone shows up in a comparison.
constexpr LumoColor mixedAlphas(StaticColor(0x11111111), StaticColor(0x22222222), StaticColor(0x33333333),
                                StaticColor(0x44444444));

TEST(LumoColorTests, OpacityBecomesOneClampedTruncatedAlphaByte) {
    struct Case {
        double opacity;
        std::uint8_t alpha;
    };
    // The opacity is clamped to 0...1, multiplied by 255 and truncated, not rounded: 0.5 gives
    // 127.5 and so 127, and 0.999 gives 254.745 and so 254. NaN has no place in the range and is
    // expected to count as fully opaque.
    const Case cases[] = {
        {1.0, 255},
        {0.5, 127},
        {0.999, 254},
        {0.3, 76},
        {0.2, 51},
        {0.0, 0},
        {-0.0, 0},
        {1.7, 255},
        {-0.3, 0},
        {std::numeric_limits<double>::infinity(), 255},
        {-std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 255},
        {std::numeric_limits<double>::denorm_min(), 0},
    };
    for (const auto& c : cases) {
        const auto updated = LumoColor(0xFF9933FF).updatingAlpha(c.opacity);
        // The kind is asserted first, so a colour of the wrong kind ends the test before
        // asStatic() is called on it.
        ASSERT_TRUE(updated.storage().isStatic()) << c.opacity;
        EXPECT_EQ(updated.storage().asStatic(), StaticColor(0xFF9933FF).updatingAlpha(c.alpha)) << c.opacity;

        const auto dynamic = mixedAlphas.updatingAlpha(c.opacity);
        ASSERT_TRUE(dynamic.storage().isDynamic()) << c.opacity;
        EXPECT_EQ(dynamic.storage().asDynamic(), mixedAlphas.storage().asDynamic().updatingAlpha(c.alpha));
    }
}

TEST(LumoColorTests, UpdatingAlphaKeepsTheKindAndTheComponents) {
    EXPECT_EQ(LumoColor::clear().updatingAlpha(1.0), LumoColor(0x000000FFu));
    EXPECT_EQ(LumoColor::clear(), LumoColor(0u));

    // 0.2 * 255 is 51, or 0x33, which replaces the old alpha in each variant instead of
    // multiplying it. The third variant already ends in 0x33 and so comes out unchanged.
    const auto dynamic = mixedAlphas.updatingAlpha(0.2).storage().asDynamic();
    EXPECT_EQ(dynamic.regularLight, StaticColor(0x11111133));
    EXPECT_EQ(dynamic.highContrastLight, StaticColor(0x22222233));
    EXPECT_EQ(dynamic.regularDark, StaticColor(0x33333333));
    EXPECT_EQ(dynamic.highContrastDark, StaticColor(0x44444433));

    // updateAlpha replaces the variable it is called on; the constant it was copied from stays.
    auto copy = LumoColor::buttonPrimaryOrangeBackground();
    copy.updateAlpha(0.2);
    EXPECT_EQ(copy, LumoColor::buttonPrimaryOrangeBackground().updatingAlpha(0.2));
    EXPECT_NE(copy, LumoColor::buttonPrimaryOrangeBackground());
    EXPECT_EQ(LumoColor::buttonPrimaryOrangeBackground().storage().asDynamic().regularLight,
              StaticColor::orange500());
}

TEST(LumoColorTests, EqualityComparesKindThenValues) {
    const StaticColor orange = 0xFF9933FF;
    const LumoColor byValue(0xFF9933FFu);
    const LumoColor byStatic(orange);
    const LumoColor fourEqual(orange, orange, orange, orange);
    EXPECT_EQ(byValue, byStatic);
    // Four equal variants look the same in any traits, yet the colour is still dynamic and so
    // differs from the static one.
    EXPECT_NE(byValue, fourEqual);
    EXPECT_NE(LumoColor::Storage::static_(orange), LumoColor::Storage::dynamic({orange, orange, orange, orange}));
    EXPECT_EQ(LumoColor(LumoColor::Storage::static_(orange)), byStatic);

    // Each variant counts.
    const LumoColor base(0x01u, 0x02u, 0x03u, 0x04u);
    EXPECT_EQ(base, LumoColor(0x01u, 0x02u, 0x03u, 0x04u));
    EXPECT_NE(base, LumoColor(0x01u, 0x02u, 0x03u, 0x05u));
    EXPECT_NE(base, LumoColor(0x01u, 0x02u, 0x05u, 0x04u));
    EXPECT_NE(base, LumoColor(0x01u, 0x05u, 0x03u, 0x04u));
    EXPECT_NE(base, LumoColor(0x05u, 0x02u, 0x03u, 0x04u));

    // A dynamic record is a value: writing a field changes only that copy.
    auto record = base.storage().asDynamic();
    record.highContrastDark = 0x05;
    EXPECT_EQ(base.storage().asDynamic().highContrastDark, StaticColor(0x04));
}

TEST(LumoColorTests, HashingAgreesWithEquality) {
    const StaticColor orange = 0xFF9933FF;
    std::unordered_set<LumoColor> set{
        LumoColor(0xFF9933FFu), LumoColor(orange), LumoColor(orange, orange, orange, orange),
        LumoColor(orange, orange, orange, orange), LumoColor::primaryText(), LumoColor::gray9(),
    };
    // Six colours go in. The two static oranges collapse into one and the two dynamic oranges into
    // another, so primaryText() and gray9() together may add just one more.
    EXPECT_EQ(set.size(), 3u);
    EXPECT_EQ(std::hash<LumoColor>{}(LumoColor::highlight()), std::hash<LumoColor>{}(LumoColor::gray3()));
}

} // namespace
} // namespace LumoCore
