/*
 * Pins the semantic colours of LumoColor to their expected kinds and values. One name-and-colour
 * list, built once, feeds the first test, which counts it, folds kinds and values in list order
 * into a single number, and checks which tokens are static and which alphas occur. The other two
 * tests bypass the list and call the colour functions directly, to state which tokens must equal
 * each other and which variant answers to which appearance. A deliberate change to a token
 * therefore has to be made here as well.
 */
#include "LumoCore/Main/Color/LumoColor.hpp"
#include "LumoCore/Tests/Support/Fingerprint.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace LumoCore {
namespace {

using StaticColor = LumoColor::StaticColor;

// The name serves the uniqueness check, the list of static tokens and the failure messages. It is
// not folded into the fingerprint, so renaming a token leaves that number as it was.
struct Entry {
    std::string name;
    LumoColor color;
};

// Every semantic colour, in the design table's order.
const std::vector<Entry>& semanticColors() {
    // Filled on the first call and shared by later ones, so the returned reference stays valid
    // after the call. Row order is part of the tested data: the fingerprint below carries its
    // running value from one row to the next, so a new token belongs at its place in the design
    // table.
    static const std::vector<Entry> entries{
        {"buttonPrimaryGrayBackground", LumoColor::buttonPrimaryGrayBackground()},
        {"buttonPrimaryGrayBackgroundDisabled", LumoColor::buttonPrimaryGrayBackgroundDisabled()},
        {"buttonPrimaryGrayContent", LumoColor::buttonPrimaryGrayContent()},
        {"buttonPrimaryGrayContentDisabled", LumoColor::buttonPrimaryGrayContentDisabled()},
        {"buttonPrimaryGrayHighlight", LumoColor::buttonPrimaryGrayHighlight()},
        {"buttonPrimaryOrangeBackground", LumoColor::buttonPrimaryOrangeBackground()},
        {"buttonPrimaryOrangeBackgroundDisabled", LumoColor::buttonPrimaryOrangeBackgroundDisabled()},
        {"buttonPrimaryOrangeContent", LumoColor::buttonPrimaryOrangeContent()},
        {"buttonPrimaryOrangeContentDisabled", LumoColor::buttonPrimaryOrangeContentDisabled()},
        {"buttonPrimaryOrangeHighlight", LumoColor::buttonPrimaryOrangeHighlight()},
        {"buttonPrimaryPremiumBackground", LumoColor::buttonPrimaryPremiumBackground()},
        {"buttonPrimaryPremiumBackgroundDisabled", LumoColor::buttonPrimaryPremiumBackgroundDisabled()},
        {"buttonPrimaryPremiumContent", LumoColor::buttonPrimaryPremiumContent()},
        {"buttonPrimaryPremiumContentDisabled", LumoColor::buttonPrimaryPremiumContentDisabled()},
        {"buttonPrimaryPremiumHighlight", LumoColor::buttonPrimaryPremiumHighlight()},
        {"buttonPrimaryTranslucentBackground", LumoColor::buttonPrimaryTranslucentBackground()},
        {"buttonPrimaryTranslucentBackgroundDisabled", LumoColor::buttonPrimaryTranslucentBackgroundDisabled()},
        {"buttonPrimaryTranslucentContent", LumoColor::buttonPrimaryTranslucentContent()},
        {"buttonPrimaryTranslucentContentDisabled", LumoColor::buttonPrimaryTranslucentContentDisabled()},
        {"buttonPrimaryTranslucentHighlight", LumoColor::buttonPrimaryTranslucentHighlight()},
        {"buttonPrimaryTranslucentStroke", LumoColor::buttonPrimaryTranslucentStroke()},
        {"buttonPrimaryTranslucentStrokeDisabled", LumoColor::buttonPrimaryTranslucentStrokeDisabled()},
        {"buttonReactionBackground", LumoColor::buttonReactionBackground()},
        {"buttonReactionBackgroundSelected", LumoColor::buttonReactionBackgroundSelected()},
        {"buttonReactionContent", LumoColor::buttonReactionContent()},
        {"buttonReactionContentSelected", LumoColor::buttonReactionContentSelected()},
        {"buttonReactionOutlineSelected", LumoColor::buttonReactionOutlineSelected()},
        {"buttonSecondaryContent", LumoColor::buttonSecondaryContent()},
        {"buttonSecondaryContentDisabled", LumoColor::buttonSecondaryContentDisabled()},
        {"buttonSecondaryHighlight", LumoColor::buttonSecondaryHighlight()},
        {"buttonSecondaryOutline", LumoColor::buttonSecondaryOutline()},
        {"buttonSecondaryOutlineDisabled", LumoColor::buttonSecondaryOutlineDisabled()},
        {"buttonSmallContent", LumoColor::buttonSmallContent()},
        {"buttonSmallContentDisabled", LumoColor::buttonSmallContentDisabled()},
        {"buttonTertiaryContent", LumoColor::buttonTertiaryContent()},
        {"buttonTertiaryContentDisabled", LumoColor::buttonTertiaryContentDisabled()},
        {"blue", LumoColor::blue()},
        {"brown", LumoColor::brown()},
        {"green", LumoColor::green()},
        {"orange", LumoColor::orange()},
        {"pink", LumoColor::pink()},
        {"purple", LumoColor::purple()},
        {"red", LumoColor::red()},
        {"tan", LumoColor::tan()},
        {"teal", LumoColor::teal()},
        {"yellow", LumoColor::yellow()},
        {"gray1", LumoColor::gray1()},
        {"gray2", LumoColor::gray2()},
        {"gray3", LumoColor::gray3()},
        {"gray4", LumoColor::gray4()},
        {"gray5", LumoColor::gray5()},
        {"gray6", LumoColor::gray6()},
        {"gray7", LumoColor::gray7()},
        {"gray8", LumoColor::gray8()},
        {"gray9", LumoColor::gray9()},
        {"gray10", LumoColor::gray10()},
        {"gray11", LumoColor::gray11()},
        {"heart", LumoColor::heart()},
        {"link", LumoColor::link()},
        {"premiumBronze", LumoColor::premiumBronze()},
        {"premiumGold", LumoColor::premiumGold()},
        {"premiumSilver", LumoColor::premiumSilver()},
        {"apple", LumoColor::apple()},
        {"facebook", LumoColor::facebook()},
        {"google", LumoColor::google()},
        {"instagram", LumoColor::instagram()},
        {"mailRUBlue", LumoColor::mailRUBlue()},
        {"mailRUOrange", LumoColor::mailRUOrange()},
        {"okRU", LumoColor::okRU()},
        {"pinterest", LumoColor::pinterest()},
        {"telegram", LumoColor::telegram()},
        {"twitter", LumoColor::twitter()},
        {"vk", LumoColor::vk()},
        {"webio", LumoColor::webio()},
        {"weChat", LumoColor::weChat()},
        {"whatsApp", LumoColor::whatsApp()},
        {"darkBackground", LumoColor::darkBackground()},
        {"highlight", LumoColor::highlight()},
        {"lightText", LumoColor::lightText()},
        {"premiumAttentionBackground", LumoColor::premiumAttentionBackground()},
        {"primaryBackground", LumoColor::primaryBackground()},
        {"primaryText", LumoColor::primaryText()},
        {"secondaryBackground", LumoColor::secondaryBackground()},
        {"secondaryText", LumoColor::secondaryText()},
    };
    return entries;
}

TEST(SemanticColorsTests, TranscriptionIntegrity) {
    const auto& entries = semanticColors();
    ASSERT_EQ(entries.size(), 84u);
    std::set<std::string> names;
    for (const auto& entry : entries) names.insert(entry.name);
    // The set drops repeats, so a row pasted without renaming it would leave 83 names for 84 rows.
    // Names are compared rather than colours because some tokens share a colour on purpose, as
    // primaryText and gray9 do.
    EXPECT_EQ(names.size(), 84u);

    // The kind and the variants as the design table gives them: 0 and the value for a static
    // token, 1 and the four variants for a dynamic one.
    std::uint64_t print = Tests::fingerprintSeed;
    std::set<std::string> statics;
    for (const auto& entry : entries) {
        const auto& storage = entry.color.storage();
        // Feeding the kind ahead of the values makes a switch from static to dynamic change the
        // input even when the look stays the same. With the 13 static tokens listed below and 71
        // dynamic ones, the loop folds in 13 * 2 + 71 * 5 = 381 numbers.
        print = Tests::fingerprint(print, std::uint32_t(storage.index()));
        if (storage.isStatic()) {
            statics.insert(entry.name);
            print = Tests::fingerprint(print, storage.asStatic().value());
        } else {
            const auto& d = storage.asDynamic();
            // The order is light before dark, and regular before high contrast within each, which
            // matches the argument order of the four-colour constructor. Another order would feed
            // the same numbers in a different sequence.
            for (const auto& variant : {d.regularLight, d.highContrastLight, d.regularDark, d.highContrastDark})
                print = Tests::fingerprint(print, variant.value());
        }
    }
    // One number stands for the whole table, so a mismatch says that something changed but not
    // which row. It has to be replaced whenever a token's kind, value or position is changed on
    // purpose.
    EXPECT_EQ(print, 0xf8d305d77674164bULL);

    // Both sides are sorted sets, so the order written here does not matter. Absence counts too:
    // blue and green are not listed, so they must be dynamic, while brown must not be.
    const std::set<std::string> expectedStatics{
        "brown", "google", "instagram", "mailRUBlue", "mailRUOrange", "okRU", "pinterest",
        "telegram", "twitter", "vk", "webio", "weChat", "whatsApp",
    };
    EXPECT_EQ(statics, expectedStatics);

    // The only alphas are 0x29, 0x59, 0x80 and opaque.
    for (const auto& entry : entries) {
        const auto& storage = entry.color.storage();
        // Gathers one variant or four, so that the same alpha check serves both kinds; a single
        // variant with a stray alpha is enough to fail its token.
        std::vector<StaticColor> variants;
        if (storage.isStatic())
            variants = {storage.asStatic()};
        else
            variants = {storage.asDynamic().regularLight, storage.asDynamic().highContrastLight,
                        storage.asDynamic().regularDark, storage.asDynamic().highContrastDark};
        for (const auto& v : variants)
            EXPECT_TRUE(v.alpha() == 0x29 || v.alpha() == 0x59 || v.alpha() == 0x80 || v.alpha() == 0xFF) << entry.name;
    }
}

// Tokens with different names can be equal, and these pairs must be changed together: giving
// secondaryText a new value without gray7 fails here as well as in the fingerprint.
TEST(SemanticColorsTests, CopiesAndTwinsCompareEqual) {
    EXPECT_EQ(LumoColor::primaryText(), LumoColor::gray9());
    EXPECT_EQ(LumoColor::secondaryBackground(), LumoColor::gray1());
    EXPECT_EQ(LumoColor::secondaryText(), LumoColor::gray7());
    EXPECT_EQ(LumoColor::highlight(), LumoColor::gray3());
    EXPECT_EQ(LumoColor::buttonPrimaryTranslucentBackground(), LumoColor::buttonPrimaryTranslucentBackgroundDisabled());
    // Comparing the twins only with each other would pass if both were wrong, so the value is
    // given too: black at alpha 0x59, which is 89 / 255 or about 35 percent, in all four variants.
    EXPECT_EQ(LumoColor::buttonPrimaryTranslucentBackground(),
              LumoColor(0x00000059u, 0x00000059u, 0x00000059u, 0x00000059u));
    EXPECT_EQ(LumoColor::buttonPrimaryTranslucentStroke(), LumoColor::buttonPrimaryTranslucentStrokeDisabled());
    EXPECT_EQ(LumoColor::buttonPrimaryTranslucentStroke(),
              LumoColor(0xFFFFFF80u, 0xFFFFFF80u, 0xFFFFFF80u, 0xFFFFFF80u));
}

TEST(SemanticColorsTests, VariantsThatTellAppearancesApart) {
    for (const auto& disabled : {LumoColor::buttonPrimaryGrayBackgroundDisabled(),
                                 LumoColor::buttonPrimaryOrangeBackgroundDisabled(),
                                 LumoColor::buttonPrimaryPremiumBackgroundDisabled()}) {
        EXPECT_EQ(disabled.storage().asDynamic().regularDark, StaticColor::gray500());
        EXPECT_EQ(disabled.storage().asDynamic().highContrastDark, StaticColor::gray400());
    }
    // This token changes with light and dark only, the next one with contrast only. Either would
    // show a mix-up of its two middle variants: black, black, white, white would turn into black,
    // white, black, white.
    EXPECT_EQ(LumoColor::apple(), LumoColor(0x000000FFu, 0x000000FFu, 0xFFFFFFFFu, 0xFFFFFFFFu));
    EXPECT_EQ(LumoColor::darkBackground(),
              LumoColor(StaticColor::gray900(), StaticColor::black(), StaticColor::gray900(), StaticColor::black()));
    // Static tokens are not dynamic tokens of four equal variants.
    const auto brown = StaticColor::brown500();
    EXPECT_EQ(LumoColor::brown(), LumoColor(brown));
    // The four variants all look like brown, yet the two must differ because the kind does.
    // Turning a static token into a dynamic one therefore changes what it equals, even if nothing
    // looks different.
    EXPECT_NE(LumoColor::brown(), LumoColor(brown, brown, brown, brown));
    EXPECT_EQ(LumoColor::google(), LumoColor(0xFFFFFFFFu));
    EXPECT_EQ(LumoColor::orange().storage().asDynamic().regularDark, StaticColor(0xE27D19FF));
}

} // namespace
} // namespace LumoCore
