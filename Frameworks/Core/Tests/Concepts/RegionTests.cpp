/*
 * Checks the region table, the lookups into it, and the values derived from a region. The table
 * test computes expectations from a naming rule plus two lists of exceptions, and tallies how many
 * regions use each localization. Lookups are tested by exact id and by country with an optional
 * language. The locale tests install a current locale for one row at a time, because the preferred
 * locales depend on both the region and that process-wide setting.
 */
#include "Frameworks/Core/Main/Concepts/Locale.hpp"
#include "Frameworks/Core/Main/Concepts/Region.hpp"
#include "Frameworks/Core/Tests/Concepts/ConceptsPrinters.hpp"
#include "Platform/Foundation/Testing/ScopedCurrentLocale.hpp"
#include "Platform/Foundation/Text/TextUtilities.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Core {
namespace {

using R = Region;

TEST(RegionTests, tableFollowsItsNamingRules) {
    const auto all = Region::allCases();
    ASSERT_EQ(all.size(), 77u);

    // Regions that split a country by language; their ids have a language suffix, so upper-casing
    // gives "IN-HI" where the country is "IN".
    const std::map<std::string_view, std::string_view> compoundIds{
        {"in-hi", "IN"}, {"ng-ha", "NG"}, {"in-gu", "IN"}, {"in-bn", "IN"}, {"in-ta", "IN"}, {"in-mr", "IN"}};
    // Ids that are no country code even after upper-casing, such as "eeuu" for US.
    const std::map<std::string_view, std::string_view> otherCountries{{"uk", "GB"}, {"pri", "PR"}, {"eeuu", "US"}};

    std::set<std::string_view> ids;
    std::map<std::string, int> regionsPerLocalization;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Region region = all[i];
        const std::string_view id = region.rawValue();
        SCOPED_TRACE(std::string(id));
        // The enumerator's numeric value has to match its position in allCases().
        EXPECT_EQ(static_cast<std::size_t>(static_cast<R::Case>(region)), i) << "declaration order";
        ids.insert(id);
        EXPECT_EQ(region.regionID(), id);
        EXPECT_EQ(Region::fromRawValue(id), region);

        // Starts from the general rule, id in upper case, and lets the exception maps overwrite
        // it: "mx" stays "MX", while "uk" first becomes "UK" and then "GB". A new region whose id
        // is not its country code needs an entry in one of the maps.
        std::string expectedCountry = Foundation::uppercased(id);
        if (auto compound = compoundIds.find(id); compound != compoundIds.end()) expectedCountry = compound->second;
        if (auto other = otherCountries.find(id); other != otherCountries.end()) expectedCountry = other->second;
        EXPECT_EQ(region.country().rawValue(), expectedCountry);
        // Every country of a region is a real one, with a calling code.
        EXPECT_TRUE(region.country().callingCode().has_value());

        // operator[] starts a missing counter at zero, so localizations that no region uses never
        // get a key.
        ++regionsPerLocalization[region.localization().localeIdentifier()];
    }
    EXPECT_EQ(ids.size(), 77u) << "no id twice";

    // da, zh-Hans and tr exist but no region uses them; every other localization is used.
    for (const Localization& localization : Localization::supportedLocalizations()) {
        // The equality below works both ways: it fails if one of these three gains a region, and
        // also if another supported localization loses its last one.
        const bool unused = localization == Localization::da() || localization == Localization::zhHans() ||
                            localization == Localization::tr();
        // Uses count() because operator[] would insert a key while looking.
        EXPECT_EQ(regionsPerLocalization.count(localization.localeIdentifier()) == 0, unused)
            << localization.localeIdentifier();
    }
    EXPECT_EQ(regionsPerLocalization["en"], 10) << "the seven of us, and dk, cn, tr";
    EXPECT_EQ(regionsPerLocalization["es_419"], 20);
    EXPECT_EQ(regionsPerLocalization["ar"], 22);

    EXPECT_EQ(Region::default_(), R::us);
    // Copied into a vector so that the comparison covers order as well as content.
    EXPECT_EQ(std::vector<Region>(Region::regionsToExclude().begin(), Region::regionsToExclude().end()),
              (std::vector<Region>{R::dk, R::tr, R::cn}));
}

TEST(RegionTests, mixedProvidersAndLocalizations) {
    struct Case {
        Region region;
        Provider provider;
        const Localization& localization;
    };
    // Rows where provider and localization can't be guessed from each other: bd and inbn share the
    // bengali provider but use different Bengali localizations, cn has the china provider with
    // English texts, and pt uses the brazil provider with European Portuguese.
    const Case cases[] = {
        {R::ua, Provider::russia, Localization::uk()},   {R::bd, Provider::bengali, Localization::bnBD()},
        {R::inbn, Provider::bengali, Localization::bnIn()}, {R::eeuu, Provider::spain, Localization::es419()},
        {R::es, Provider::spain, Localization::es()},    {R::tw, Provider::taiwan, Localization::zhHant()},
        {R::cn, Provider::china, Localization::en()},    {R::pt, Provider::brazil, Localization::ptPt()},
        {R::ir, Provider::iran, Localization::fa()},     {R::do_, Provider::spain, Localization::es419()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region.rawValue()));
        EXPECT_EQ(c.region.provider(), c.provider);
        EXPECT_EQ(c.region.localization(), c.localization);
    }
}

TEST(RegionTests, regionIdMatchesExactly) {
    struct Case {
        std::string_view id;
        std::optional<Region> expected;
    };
    // No trimming and no case folding takes place: "US" and "us " find nothing. The id is also not
    // the enumerator's name, so "inhi" fails where "in-hi" succeeds.
    const Case cases[] = {
        {"in-hi", R::inhi}, {"do", R::do_},        {"pri", R::pri},        {"us", R::us},
        {"US", std::nullopt}, {"inhi", std::nullopt}, {"", std::nullopt}, {"us ", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Region::fromRegionID(c.id), c.expected) << c.id;
}

TEST(RegionTests, countryAndLanguageRules) {
    struct Case {
        std::string_view country;
        std::optional<std::string_view> language;
        std::optional<Region> expected;
    };
    // Language decides only where a country has several regions: US with "es" gives eeuu, while GB
    // with "cy" still gives uk. An unmatched language falls back to the country's general region,
    // as NG with "yo" gives ng. Lower-case "us" with "es" misses the US rule and matches the id
    // "us" instead, and "gb" finds nothing because the region's id is "uk".
    const Case cases[] = {
        {"US", "es", R::eeuu},       {"US", "en", R::us},         {"US", std::nullopt, R::us},
        {"GB", "en", R::uk},         {"GB", "cy", R::uk},         {"GB", std::nullopt, R::uk},
        {"PR", "en", R::pri},        {"PR", "es", R::pri},        {"IN", "hi", R::inhi},
        {"IN", "gu", R::ingu},       {"IN", "bn", R::inbn},       {"IN", "ta", R::inta},
        {"IN", "mr", R::inmr},       {"IN", "en", R::in},         {"IN", std::nullopt, R::in},
        {"NG", "ha", R::ngha},       {"NG", "en", R::ng},         {"NG", "yo", R::ng},
        {"BD", "bn", R::bd},         {"CN", "zh", R::cn},         {"UA", "uk", R::ua},
        {"MR", "ar", R::mr},         {"DO", "es", R::do_},        {"AT", "de", std::nullopt},
        {"CA", "en", std::nullopt},  {"", std::nullopt, std::nullopt},
        // Case-sensitive rules, then the lower-cased code as an id.
        {"us", "es", R::us},         {"gb", "en", std::nullopt},  {"UK", "en", R::uk},
        {"EEUU", "en", R::eeuu},     {"IN", "HI", R::in},         {"US", "ES", R::us},
        {"IN-HI", std::nullopt, R::inhi},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Region::fromCountryCode(c.country, c.language), c.expected)
            << c.country << " / " << c.language.value_or("(none)");
    }
}

TEST(RegionTests, availableRegionsLeaveOutTheExcludedOnes) {
    const auto all = Region::allCases();
    // Removes the given cases and keeps the others in declaration order.
    const auto declarationOrderWithout = [&](std::initializer_list<R::Case> removed) {
        std::vector<Region> rest;
        for (Region region : all)
            if (std::find(removed.begin(), removed.end(), region) == removed.end()) rest.push_back(region);
        return rest;
    };
    // mx is removed before it is inserted at the front; otherwise the expected list would hold it
    // twice.
    auto mxFirst = declarationOrderWithout({R::mx, R::dk, R::tr, R::cn});
    mxFirst.insert(mxFirst.begin(), R::mx);
    auto uaFirst = declarationOrderWithout({R::ua, R::dk, R::tr, R::cn});
    uaFirst.insert(uaFirst.begin(), R::ua);

    struct Case {
        Region prioritising;
        std::vector<Region> expected;
    };
    // Prioritising a region that is itself excluded, as with dk and cn, does not bring it back:
    // the result is the plain list without the three.
    const Case cases[] = {
        {R::mx, mxFirst},
        {R::ua, uaFirst},
        {R::us, declarationOrderWithout({R::dk, R::tr, R::cn})},
        {R::dk, declarationOrderWithout({R::dk, R::tr, R::cn})},
        {R::cn, declarationOrderWithout({R::dk, R::tr, R::cn})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prioritising.rawValue()));
        const auto available = Region::allAvailableRegions(c.prioritising);
        // 77 regions minus the 3 excluded ones, whichever region is prioritised.
        EXPECT_EQ(available.size(), 74u);
        EXPECT_EQ(available, c.expected);
    }
    const auto mx = Region::allAvailableRegions(R::mx);
    // A literal prefix, independent of the helper above, showing that mx is moved to the front and
    // the regions after it are not reordered.
    EXPECT_EQ(std::vector<Region>(mx.begin(), mx.begin() + 4), (std::vector<Region>{R::mx, R::us, R::uk, R::in}));
}

TEST(RegionTests, displayNameIsTheCountryInTheRegionsLanguage) {
    struct Case {
        Region region;
        std::string expected;
    };
    const Case cases[] = {
        {R::us, "United States"},
        // dk uses the English localization.
        {R::dk, "Denmark"},
        {R::eeuu, "Estados Unidos"},
        {R::de, "Deutschland"},
        {R::fr, "France"},
        {R::uk, "United Kingdom"},
    };
    // The language follows the region's localization, so eeuu names the country in Spanish
    // although us covers the same country in English.
    for (const Case& c : cases) EXPECT_EQ(c.region.displayName(), c.expected) << c.region.rawValue();
    // Written in the region's own script.
    EXPECT_NE(Region(R::tw).displayName(), Region(R::cn).displayName());
    for (Region region : Region::allCases()) EXPECT_FALSE(region.displayName().empty()) << region.rawValue();
}

TEST(RegionTests, preferredLocaleKeepsTheUsersFormatsForTheSameLanguage) {
    struct Case {
        Region region;
        std::string_view current;
        std::string_view expected;
    };
    // The current locale is kept whole when its language matches the region's, even if its country
    // differs: de with de_CH stays de_CH. Otherwise the localization's own locale is used, so de
    // with en_US gives plain "de". The tw rows show that script counts too: zh-Hans_CN is
    // replaced, zh-Hant_HK is kept.
    const Case cases[] = {
        {R::de, "de_CH", "de_CH"},
        {R::de, "en_US", "de"},
        {R::us, "en_GB", "en_GB"},
        {R::eeuu, "es_MX", "es_MX"},
        // Same language, other script: the localization's own locale.
        {R::tw, "zh-Hans_CN", "zh-Hant"},
        {R::tw, "zh-Hant_HK", "zh-Hant_HK"},
        {R::inhi, "hi_IN", "hi_IN"},
        {R::inhi, "en_IN", "hi_IN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region.rawValue()) + " with " + std::string(c.current));
        // Declared inside the loop so that it lasts for one row and is in place when
        // preferredLocale() runs.
        Foundation::Testing::ScopedCurrentLocale current{Foundation::Locale(c.current)};
        EXPECT_EQ(c.region.preferredLocale().identifier(), c.expected);
    }
}

TEST(RegionTests, numberFormattingAlwaysUsesTheDigitsZeroToNine) {
    struct Case {
        Region region;
        std::string_view current;
        std::string_view expected;
    };
    // Starts from the same choice as preferredLocale() and switches to en_US when that locale
    // writes other digits. ar_EG matches the language of eg but is replaced, whereas ar_MA is kept
    // for ma because its digits are already 0 to 9. A locale that passes keeps its own formats, as
    // fr_CA does.
    const Case cases[] = {
        {R::eg, "ar_EG", "en_US"},
        {R::sa, "en_US", "en_US"},   // the localization "ar" writes Arabic-Indic digits
        {R::ir, "en_US", "en_US"},   // fa_IR: Persian digits
        {R::bd, "en_US", "en_US"},   // bn_BD: Bengali digits
        {R::fr, "fr_CA", "fr_CA"},
        {R::fr, "en_US", "fr"},
        {R::ma, "ar_MA", "ar_MA"},   // Moroccan Arabic writes 0 to 9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region.rawValue()) + " with " + std::string(c.current));
        Foundation::Testing::ScopedCurrentLocale current{Foundation::Locale(c.current)};
        const Foundation::Locale locale = c.region.preferredLocaleForNumberFormatting();
        EXPECT_EQ(locale.identifier(), c.expected);
        // Checks the property itself besides the identifier, so a change in locale data shows up
        // here even if the identifiers still match.
        EXPECT_TRUE(isUsingEnglishNumerals(locale));
    }
}

TEST(RegionTests, equalityAndHashAreByValue) {
    EXPECT_EQ(Region(R::us), Region::default_());
    EXPECT_NE(Region(R::us), Region(R::eeuu));
    // std::hash allows collisions in general; this expects that these two values do not collide.
    EXPECT_NE(std::hash<Region>{}(R::us), std::hash<Region>{}(R::eeuu));
}

} // namespace
} // namespace Core
