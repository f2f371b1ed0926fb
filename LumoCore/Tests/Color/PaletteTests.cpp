/*
 * Guards the colour palette against copying mistakes. One hand-written table pairs each name with
 * its colour, and the tests check it from several sides: the names against a set generated from
 * naming rules, the values against a fingerprint, a list of shared values and the expected order
 * of luminance, and the text form by reading it back. The table is the common input of the tests,
 * so a palette change usually means updating the table, the naming rules, the count and the
 * fingerprint together.
 */
#include "LumoCore/Main/Color/LumoColor.hpp"
#include "LumoCore/Tests/Support/Fingerprint.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace LumoCore {
namespace {

using StaticColor = LumoColor::StaticColor;

// The name is kept as text beside the colour so that it can be compared with generated names and
// shown in failure messages.
struct Entry {
    std::string name;
    StaticColor color;
};

// Every palette entry by name, written independently of the header.
const std::vector<Entry>& palette() {
    // Built on the first call and kept for the rest of the run, so references into it stay valid.
    // The order matters: the fingerprint in TranscriptionIntegrity is folded over the entries from
    // first to last, so moving a line calls for a new fingerprint even when no colour has changed.
    static const std::vector<Entry> entries{
        {"blue50", StaticColor::blue50()},
        {"blue100", StaticColor::blue100()},
        {"blue200", StaticColor::blue200()},
        {"blue300", StaticColor::blue300()},
        {"blue400", StaticColor::blue400()},
        {"blue500", StaticColor::blue500()},
        {"blue600", StaticColor::blue600()},
        {"blue700", StaticColor::blue700()},
        {"blue800", StaticColor::blue800()},
        {"blue900", StaticColor::blue900()},
        {"blueAccent100", StaticColor::blueAccent100()},
        {"blueAccent200", StaticColor::blueAccent200()},
        {"blueAccent400", StaticColor::blueAccent400()},
        {"blueAccent700", StaticColor::blueAccent700()},
        {"brown50", StaticColor::brown50()},
        {"brown100", StaticColor::brown100()},
        {"brown200", StaticColor::brown200()},
        {"brown300", StaticColor::brown300()},
        {"brown400", StaticColor::brown400()},
        {"brown500", StaticColor::brown500()},
        {"brown600", StaticColor::brown600()},
        {"brown700", StaticColor::brown700()},
        {"brown800", StaticColor::brown800()},
        {"brown900", StaticColor::brown900()},
        {"green50", StaticColor::green50()},
        {"green100", StaticColor::green100()},
        {"green200", StaticColor::green200()},
        {"green300", StaticColor::green300()},
        {"green400", StaticColor::green400()},
        {"green500", StaticColor::green500()},
        {"green600", StaticColor::green600()},
        {"green700", StaticColor::green700()},
        {"green800", StaticColor::green800()},
        {"green900", StaticColor::green900()},
        {"greenAccent100", StaticColor::greenAccent100()},
        {"greenAccent200", StaticColor::greenAccent200()},
        {"greenAccent400", StaticColor::greenAccent400()},
        {"greenAccent700", StaticColor::greenAccent700()},
        {"orange50", StaticColor::orange50()},
        {"orange100", StaticColor::orange100()},
        {"orange200", StaticColor::orange200()},
        {"orange300", StaticColor::orange300()},
        {"orange400", StaticColor::orange400()},
        {"orange500", StaticColor::orange500()},
        {"orange600", StaticColor::orange600()},
        {"orange700", StaticColor::orange700()},
        {"orange800", StaticColor::orange800()},
        {"orange900", StaticColor::orange900()},
        {"orangeAccent100", StaticColor::orangeAccent100()},
        {"orangeAccent200", StaticColor::orangeAccent200()},
        {"orangeAccent400", StaticColor::orangeAccent400()},
        {"orangeAccent700", StaticColor::orangeAccent700()},
        {"pink50", StaticColor::pink50()},
        {"pink100", StaticColor::pink100()},
        {"pink200", StaticColor::pink200()},
        {"pink300", StaticColor::pink300()},
        {"pink400", StaticColor::pink400()},
        {"pink500", StaticColor::pink500()},
        {"pink600", StaticColor::pink600()},
        {"pink700", StaticColor::pink700()},
        {"pink800", StaticColor::pink800()},
        {"pink900", StaticColor::pink900()},
        {"pinkAccent100", StaticColor::pinkAccent100()},
        {"pinkAccent200", StaticColor::pinkAccent200()},
        {"pinkAccent400", StaticColor::pinkAccent400()},
        {"pinkAccent700", StaticColor::pinkAccent700()},
        {"purple50", StaticColor::purple50()},
        {"purple100", StaticColor::purple100()},
        {"purple200", StaticColor::purple200()},
        {"purple300", StaticColor::purple300()},
        {"purple400", StaticColor::purple400()},
        {"purple500", StaticColor::purple500()},
        {"purple600", StaticColor::purple600()},
        {"purple700", StaticColor::purple700()},
        {"purple800", StaticColor::purple800()},
        {"purple900", StaticColor::purple900()},
        {"purpleAccent100", StaticColor::purpleAccent100()},
        {"purpleAccent200", StaticColor::purpleAccent200()},
        {"purpleAccent400", StaticColor::purpleAccent400()},
        {"purpleAccent700", StaticColor::purpleAccent700()},
        {"red50", StaticColor::red50()},
        {"red100", StaticColor::red100()},
        {"red200", StaticColor::red200()},
        {"red300", StaticColor::red300()},
        {"red400", StaticColor::red400()},
        {"red500", StaticColor::red500()},
        {"red600", StaticColor::red600()},
        {"red700", StaticColor::red700()},
        {"red800", StaticColor::red800()},
        {"red900", StaticColor::red900()},
        {"redAccent100", StaticColor::redAccent100()},
        {"redAccent200", StaticColor::redAccent200()},
        {"redAccent400", StaticColor::redAccent400()},
        {"redAccent700", StaticColor::redAccent700()},
        {"tan50", StaticColor::tan50()},
        {"tan100", StaticColor::tan100()},
        {"tan200", StaticColor::tan200()},
        {"tan300", StaticColor::tan300()},
        {"tan400", StaticColor::tan400()},
        {"tan500", StaticColor::tan500()},
        {"tan600", StaticColor::tan600()},
        {"tan700", StaticColor::tan700()},
        {"tan800", StaticColor::tan800()},
        {"tan900", StaticColor::tan900()},
        {"teal50", StaticColor::teal50()},
        {"teal100", StaticColor::teal100()},
        {"teal200", StaticColor::teal200()},
        {"teal300", StaticColor::teal300()},
        {"teal400", StaticColor::teal400()},
        {"teal500", StaticColor::teal500()},
        {"teal600", StaticColor::teal600()},
        {"teal700", StaticColor::teal700()},
        {"teal800", StaticColor::teal800()},
        {"teal900", StaticColor::teal900()},
        {"tealAccent100", StaticColor::tealAccent100()},
        {"tealAccent200", StaticColor::tealAccent200()},
        {"tealAccent400", StaticColor::tealAccent400()},
        {"tealAccent700", StaticColor::tealAccent700()},
        {"yellow50", StaticColor::yellow50()},
        {"yellow100", StaticColor::yellow100()},
        {"yellow200", StaticColor::yellow200()},
        {"yellow300", StaticColor::yellow300()},
        {"yellow400", StaticColor::yellow400()},
        {"yellow500", StaticColor::yellow500()},
        {"yellow600", StaticColor::yellow600()},
        {"yellow700", StaticColor::yellow700()},
        {"yellow800", StaticColor::yellow800()},
        {"yellow900", StaticColor::yellow900()},
        {"yellowAccent100", StaticColor::yellowAccent100()},
        {"yellowAccent200", StaticColor::yellowAccent200()},
        {"yellowAccent400", StaticColor::yellowAccent400()},
        {"yellowAccent700", StaticColor::yellowAccent700()},
        {"black", StaticColor::black()},
        {"gray50", StaticColor::gray50()},
        {"gray100", StaticColor::gray100()},
        {"gray200", StaticColor::gray200()},
        {"gray250", StaticColor::gray250()},
        {"gray300", StaticColor::gray300()},
        {"gray400", StaticColor::gray400()},
        {"gray500", StaticColor::gray500()},
        {"gray600", StaticColor::gray600()},
        {"gray650", StaticColor::gray650()},
        {"gray700", StaticColor::gray700()},
        {"gray800", StaticColor::gray800()},
        {"gray900", StaticColor::gray900()},
        {"white", StaticColor::white()},
        {"heart300", StaticColor::heart300()},
        {"heart500", StaticColor::heart500()},
        {"heartAccent200", StaticColor::heartAccent200()},
        {"heartAccent700", StaticColor::heartAccent700()},
        {"link300", StaticColor::link300()},
        {"link500", StaticColor::link500()},
        {"linkAccent200", StaticColor::linkAccent200()},
        {"linkAccent700", StaticColor::linkAccent700()},
        {"premiumBronze300", StaticColor::premiumBronze300()},
        {"premiumBronze500", StaticColor::premiumBronze500()},
        {"premiumBronzeAccent200", StaticColor::premiumBronzeAccent200()},
        {"premiumBronzeAccent700", StaticColor::premiumBronzeAccent700()},
        {"premiumGold300", StaticColor::premiumGold300()},
        {"premiumGold500", StaticColor::premiumGold500()},
        {"premiumGoldAccent200", StaticColor::premiumGoldAccent200()},
        {"premiumGoldAccent700", StaticColor::premiumGoldAccent700()},
        {"premiumSilver300", StaticColor::premiumSilver300()},
        {"premiumSilver500", StaticColor::premiumSilver500()},
        {"premiumSilverAccent200", StaticColor::premiumSilverAccent200()},
        {"premiumSilverAccent700", StaticColor::premiumSilverAccent700()},
    };
    return entries;
}

// Finds a colour by its generated name with a linear scan, which is enough for a table of this
// size. An unknown name records a test failure but does not stop the test, so the caller still
// needs a colour to go on with.
const StaticColor& color(const std::string& name) {
    for (const auto& entry : palette())
        if (entry.name == name) return entry.color;
    ADD_FAILURE() << "no palette entry " << name;
    // Static because the function returns a reference, which must outlive the call. The zero value
    // has luminance 0 and might satisfy a comparison by chance, but the failure recorded above
    // still fails the test.
    static const StaticColor none = 0;
    return none;
}

// Relative luminance of an sRGB colour.
double luminance(StaticColor c) {
    // Undoes the sRGB transfer curve, since channel bytes are not proportional to light and can't
    // be weighted directly.
    auto linear = [](std::uint8_t byte) {
        const double v = byte / 255.0;
        // The curve has a straight part near black and a power part above it. Byte 10 is 0.0392
        // and takes the straight part, giving about 0.003; byte 11 is 0.0431 and takes the power
        // part.
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so the result runs from 0 for black to 1 for full white, with green
    // counting most. For 0xFF9933FF the linear channels are about 1, 0.319 and 0.033, which gives
    // about 0.44. Alpha is ignored.
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

// The names the naming rules give: main ramps, accents, grays, short families, black and white.
std::set<std::string> namesByRule() {
    // Black and white follow no ramp, so they are put in by hand.
    std::set<std::string> names{"black", "white"};
    const char* ramps[] = {"blue", "brown", "green", "orange", "pink", "purple", "red", "tan", "teal", "yellow"};
    for (std::string hue : ramps) {
        // Ten hues with ten steps each give 100 names, from "blue50" to "yellow900".
        for (int step : {50, 100, 200, 300, 400, 500, 600, 700, 800, 900}) names.insert(hue + std::to_string(step));
        // Brown and tan have no accent colours. The skip comes after their main steps are
        // inserted, so those names are still present.
        if (hue == "brown" || hue == "tan") continue;
        // The other eight hues get four accents each, 32 names in all, such as "blueAccent100".
        for (int step : {100, 200, 400, 700}) names.insert(hue + "Accent" + std::to_string(step));
    }
    // Gray has the ten usual steps plus 250 and 650, and no accents.
    for (int step : {50, 100, 200, 250, 300, 400, 500, 600, 650, 700, 800, 900})
        names.insert("gray" + std::to_string(step));
    // A short family has two main steps and two accents, so the five families add 20 names.
    for (std::string family : {"heart", "link", "premiumBronze", "premiumGold", "premiumSilver"}) {
        names.insert(family + "300");
        names.insert(family + "500");
        names.insert(family + "Accent200");
        names.insert(family + "Accent700");
    }
    return names;
}

TEST(PaletteTests, TranscriptionIntegrity) {
    const auto& entries = palette();
    // The naming rules give 2 + 100 + 32 + 12 + 20 = 166 names. The count is taken on the list
    // itself because a name entered twice would disappear in the set built below.
    ASSERT_EQ(entries.size(), 166u);

    std::set<std::string> names;
    for (const auto& entry : entries) names.insert(entry.name);
    // Comparing whole sets catches a missing name as well as an unexpected one. It says nothing
    // about whether a name is paired with the right colour; the fingerprint covers that.
    EXPECT_EQ(names, namesByRule());

    // The values as the design table gives them, in this list's order.
    std::uint64_t print = Tests::fingerprintSeed;
    // Each step starts from the previous result, so the final number depends on the whole sequence
    // of values. A mismatch tells that something differs but not which entry.
    for (const auto& entry : entries) print = Tests::fingerprint(print, entry.color.value());
    EXPECT_EQ(print, 0xd5083a1f2dd0d3ceULL);

    for (const auto& entry : entries) {
        // The palette is fully opaque; a dropped or shifted hex digit in a value can show up here
        // as a wrong alpha, with the entry's name.
        EXPECT_EQ(entry.color.alpha(), 255) << entry.name;
        // Comparing two booleans tests both directions: black must have no red, and each other
        // entry must have some.
        EXPECT_EQ(entry.color.red() == 0, entry.name == "black") << entry.name;
    }

    // Exactly five pairs share a value.
    std::map<std::uint32_t, std::vector<std::string>> byValue;
    // The key is the full 32-bit value, alpha included, so names land in one group when their
    // colours are identical.
    for (const auto& entry : entries) byValue[entry.color.value()].push_back(entry.name);
    std::set<std::set<std::string>> shared;
    // Groups of one are unique colours and are dropped. Sets of sets make the comparison
    // independent of the order of the groups and of the names within them.
    for (const auto& [value, group] : byValue)
        if (group.size() > 1) shared.insert(std::set<std::string>(group.begin(), group.end()));
    // A new accidental duplicate adds a group, or a third name to one of these, and either breaks
    // the equality. With five pairs, the 166 names stand for 161 distinct values.
    const std::set<std::set<std::string>> expected{
        {"white", "gray50"},
        {"blueAccent200", "linkAccent200"},
        {"heartAccent200", "pinkAccent200"},
        {"heartAccent700", "pinkAccent700"},
        {"premiumBronze300", "premiumBronzeAccent700"},
    };
    EXPECT_EQ(shared, expected);
}

TEST(PaletteTests, RampsRunFromLightToDark) {
    // Compares neighbouring steps, which is enough to order the whole ramp: ten steps need nine
    // comparisons. The steps must be passed from light to dark.
    auto expectDarkening = [](const std::string& prefix, std::initializer_list<int> steps) {
        std::vector<int> list(steps);
        // Starts at 1 because each step is compared with the one before it; a list with fewer than
        // two steps checks nothing.
        for (std::size_t i = 1; i < list.size(); ++i) {
            // The prefix and the step form the table's name, so "blue" with 50 and 100 compares
            // "blue50" with "blue100". A misspelt prefix is reported by color().
            const auto lighter = prefix + std::to_string(list[i - 1]);
            const auto darker = prefix + std::to_string(list[i]);
            // The comparison is strict, so two neighbouring steps of equal luminance fail as well.
            EXPECT_GT(luminance(color(lighter)), luminance(color(darker))) << lighter << " / " << darker;
        }
    };
    for (std::string hue : {"blue", "brown", "green", "orange", "pink", "purple", "red", "tan", "teal", "yellow"}) {
        expectDarkening(hue, {50, 100, 200, 300, 400, 500, 600, 700, 800, 900});
        // Brown and tan are left out as in namesByRule(), since color() would record a failure for
        // accents they don't have.
        if (hue != "brown" && hue != "tan") expectDarkening(hue + "Accent", {100, 200, 400, 700});
    }
    expectDarkening("gray", {50, 100, 200, 250, 300, 400, 500, 600, 650, 700, 800, 900});
    // The short families run the other way.
    for (std::string family : {"heart", "link", "premiumBronze", "premiumGold", "premiumSilver"})
        EXPECT_LT(luminance(color(family + "300")), luminance(color(family + "500"))) << family;
    // Bronze's accents get lighter as the step number rises, against the order of the main hues'
    // accents. Accent700 shares its value with premiumBronze300, so with the check above the
    // family runs Accent200, 300, 500 from dark to light.
    EXPECT_LT(luminance(StaticColor::premiumBronzeAccent200()), luminance(StaticColor::premiumBronzeAccent700()));
}

TEST(PaletteTests, DescriptionReadsBackForEveryEntry) {
    // The round trip covers the whole table, so the text form has to keep all four bytes of each
    // colour.
    for (const auto& entry : palette()) {
        const auto text = entry.color.description();
        EXPECT_EQ(StaticColor::fromHex(text), entry.color) << entry.name << " " << text;
    }
    // The text is a hash sign and eight uppercase hex digits in the order red, green, blue, alpha.
    // The fixed strings here pin that format, which the round trip alone would not, as a matching
    // change in both directions would still pass.
    EXPECT_EQ(StaticColor::orange500().description(), "#FF9933FF");
    // The debug form adds the same bytes in decimal: FF is 255, 99 is 153 and 33 is 51.
    EXPECT_EQ(StaticColor::orange500().debugDescription(), "#FF9933FF (r:255, g:153, b:51, a:255)");
    // Black shows that leading zeros are kept, so the text stays eight digits long.
    EXPECT_EQ(StaticColor::black().description(), "#000000FF");
    // Equality looks at the value and not the name, so two palette names for one colour compare
    // equal.
    EXPECT_EQ(StaticColor::white(), StaticColor::gray50());
    EXPECT_EQ(StaticColor::heartAccent700(), StaticColor::pinkAccent700());
}

} // namespace
} // namespace LumoCore
