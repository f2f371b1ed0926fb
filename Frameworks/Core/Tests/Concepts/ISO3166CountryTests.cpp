/*
 * Checks country codes from several sides: the calling code table's shape, exact lookup, flag
 * building, the platform's code list and localized names. The tests share no state and mostly run
 * a local table of cases, naming the code in each failure. Expected flags are encoded by the local
 * utf8 helper, so they do not depend on the conversion under test.
 */
#include "Frameworks/Core/Main/Concepts/ISO3166Country.hpp"
#include "Frameworks/Core/Main/Concepts/ISOCallingCodes.hpp"
#include "Frameworks/Core/Main/Concepts/Region.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace Core {
namespace {

using CallingCodes = ISO3166Country::ISOCallingCodes;

// Emits the four-byte UTF-8 form without checking, so the scalar must lie between U+10000 and
// U+10FFFF; a smaller one would give an ill-formed sequence. For U+1F1E6 the bytes are F0 9F 87
// A6.
std::string utf8(char32_t scalar) {
    std::string out;
    out += static_cast<char>(0xF0 | (scalar >> 18));
    out += static_cast<char>(0x80 | ((scalar >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((scalar >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (scalar & 0x3F));
    return out;
}

TEST(ISO3166CountryTests, callingCodeTableIsWellFormed) {
    const auto store = CallingCodes::store();
    ASSERT_EQ(store.size(), 246u);
    std::set<std::string_view> codes;
    for (const auto& entry : store) {
        SCOPED_TRACE(std::string(entry.countryCode));
        codes.insert(entry.countryCode);
        ASSERT_EQ(entry.countryCode.size(), 2u);
        EXPECT_TRUE(std::all_of(entry.countryCode.begin(), entry.countryCode.end(),
                                [](char c) { return c >= 'A' && c <= 'Z'; }));
        // Stops the test on an empty code, because front() below is undefined for an empty string.
        ASSERT_FALSE(entry.callingCode.empty());
        EXPECT_NE(entry.callingCode.front(), '0');
        EXPECT_TRUE(std::all_of(entry.callingCode.begin(), entry.callingCode.end(),
                                [](char c) { return c >= '0' && c <= '9'; }));
        // Codes are stored as one to three bare digits; the plus sign seen in the lookup test is
        // added on the way out.
        EXPECT_LE(entry.callingCode.size(), 3u);
    }
    // The set drops repeats, so a size equal to the table's means each code was new.
    EXPECT_EQ(codes.size(), 246u) << "no country twice";

    // The North American numbering plan: exactly these share 1.
    const std::set<std::string_view> nanp{"AG", "AI", "AS", "BB", "BM", "BS", "CA", "DM", "DO", "GD", "GU", "JM",
                                          "KN", "KY", "LC", "MP", "MS", "PR", "TC", "TT", "US", "VC", "VG", "VI"};
    std::set<std::string_view> withOne;
    for (const auto& entry : store)
        if (entry.callingCode == "1") withOne.insert(entry.countryCode);
    // Comparing whole sets catches a country missing from the group as well as one wrongly added
    // to it.
    EXPECT_EQ(withOne, nanp);
}

TEST(ISO3166CountryTests, callingCodesAreLookedUpExactly) {
    struct Case {
        std::string code;
        std::optional<std::string> expected;
    };
    // The absent cases pin down exact matching: no case folding for "us", no prefix match for
    // "USA" or "U".
    const Case cases[] = {
        {"US", "+1"},   {"CA", "+1"},   {"GB", "+44"},  {"KZ", "+77"},         {"RU", "+7"},
        {"PN", "+872"}, {"AQ", "+672"}, {"NF", "+672"}, {"AN", "+599"},        {"CW", "+599"},
        {"AD", "+376"}, {"ZW", "+263"}, {"EG", "+20"},  {"us", std::nullopt},  {"", std::nullopt},
        {"BQ", std::nullopt}, {"SX", std::nullopt}, {"USA", std::nullopt}, {"U", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ISO3166Country(c.code).callingCode(), c.expected) << c.code;
        // The static lookup must agree with the member function for the same code.
        EXPECT_EQ(CallingCodes::callingCode(c.code), c.expected) << c.code;
    }
}

TEST(ISO3166CountryTests, codeIsKeptAsGiven) {
    const ISO3166Country lower("us");
    EXPECT_EQ(lower.rawValue(), "us");
    // Equality is case-sensitive, since the constructor does not normalize.
    EXPECT_NE(lower, ISO3166Country("US"));
    EXPECT_EQ(ISO3166Country("US"), ISO3166Country(std::string("US")));
    EXPECT_EQ(std::hash<ISO3166Country>{}(ISO3166Country("DE")), std::hash<std::string>{}("DE"));
}

TEST(ISO3166CountryTests, flagMovesEachUnitToTheRegionalIndicators) {
    struct Case {
        std::string code;
        std::string expected;
    };
    // Each UTF-16 unit is raised by 0x1F1A5, which takes 'A' (0x41) to U+1F1E6. So 'D' (0x44)
    // becomes U+1F1E9, and 'd' (0x64) becomes U+1F209, past the last indicator, U+1F1FF.
    const Case cases[] = {
        {"DE", utf8(0x1F1E9) + utf8(0x1F1EA)},
        {"US", utf8(0x1F1FA) + utf8(0x1F1F8)},
        // Lower case: not regional indicators, still present.
        {"de", utf8(0x1F1E4 + 0x25) + utf8(0x1F1E5 + 0x25)},
        {"", ""},
        {"A", utf8(0x1F1E6)},
        // A two-unit character is moved unit by unit.
        {"\xF0\x9F\x98\x80", utf8(0xD83D + 0x1F1A5) + utf8(0xDE00 + 0x1F1A5)},
        {"\xC3\xA9", utf8(0xE9 + 0x1F1A5)},
        // An ill-formed byte reads as U+FFFD.
        {"\xFF", utf8(0xFFFD + 0x1F1A5)},
    };
    for (const Case& c : cases) {
        const auto flag = ISO3166Country(c.code).flagEmoji();
        // Guards the dereference below; even the empty code must give a flag that is present,
        // though empty.
        ASSERT_TRUE(flag.has_value()) << c.code;
        EXPECT_EQ(*flag, c.expected) << c.code;
    }
}

TEST(ISO3166CountryTests, allCasesAreThePlatformsRegionCodes) {
    const auto& codes = Foundation::Locale::isoRegionCodes();
    const auto all = ISO3166Country::allCases();
    ASSERT_EQ(all.size(), codes.size());
    ASSERT_GT(all.size(), 240u);
    // Position matters too: the list keeps the platform's order.
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].rawValue(), codes[i]);
    EXPECT_EQ(all.data(), ISO3166Country::allCases().data()) << "built once";
    // The retired AN keeps its entry whether or not the platform lists it.
    EXPECT_EQ(ISO3166Country("AN").callingCode(), "+599");
    // Every region's country is one of them.
    for (Region region : Region::allCases())
        EXPECT_NE(std::find(all.begin(), all.end(), region.country()), all.end()) << region.rawValue();
}

TEST(ISO3166CountryTests, localizedNameComesFromThePlatform) {
    struct Case {
        std::string code;
        std::string_view locale;
        std::optional<std::string> expected;
    };
    // A language the platform does not know gives no name at all, not an English fallback.
    const Case cases[] = {
        {"GB", "en", "United Kingdom"},
        {"GB", "en_US", "United Kingdom"},
        {"DE", "de", "Deutschland"},
        {"US", "es", "Estados Unidos"},
        {"GB", "xx", std::nullopt},
        {"", "en", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ISO3166Country(c.code).localizedName(Foundation::Locale(c.locale)), c.expected)
            << c.code << " in " << c.locale;
    }
}

} // namespace
} // namespace Core
