/*
 * Pins the provider table down against literal expectations and against the region table it refers
 * to. The first test walks the cases in declaration order and checks ids, names and region lists,
 * then goes back from each region to its provider, so the two tables have to agree in both
 * directions. The later tests cover id lookup, the primary region with its website locale, and the
 * ordering that providers() builds for a region. Expected orders are derived from allCases(), so
 * they follow the declaration order instead of repeating it.
 */
#include "Frameworks/Core/Main/Concepts/Provider.hpp"
#include "Frameworks/Core/Main/Concepts/Region.hpp"
#include "Frameworks/Core/Tests/Concepts/ConceptsPrinters.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace Core {
namespace {

using P = Provider;

TEST(ProviderTests, tableIsConsistentWithTheRegions) {
    const auto all = Provider::allCases();
    // An assertion that ends the test, because the totals and the id list below mean little if a
    // case was added or removed.
    ASSERT_EQ(all.size(), 27u);

    // Listed in declaration order, which is not numeric order: 31, 30, 29 come between 27 and 32.
    // The numbers 7, 8, 13, 19, 20, 22 and 28 are gaps that no provider may take without changing
    // this test.
    const std::vector<std::int64_t> expectedIds{1,  2,  3,  4,  5,  6,  9,  10, 11, 12, 14, 15, 16, 17,
                                                18, 21, 23, 24, 25, 26, 27, 31, 30, 29, 32, 33, 34};
    std::vector<std::int64_t> ids;
    std::set<std::string_view> names;
    std::size_t regionCount = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Provider provider = all[i];
        SCOPED_TRACE(provider.name());
        // The enumerator's numeric value has to equal its index in allCases(), so reordering one
        // without the other fails here.
        EXPECT_EQ(static_cast<std::size_t>(static_cast<P::Case>(provider)), i) << "declaration order";
        ids.push_back(provider.id());
        EXPECT_EQ(provider.rawValue(), provider.id());
        EXPECT_EQ(Provider::fromId(provider.id()), provider);
        names.insert(provider.name());
        EXPECT_TRUE(provider.name().starts_with("kitova-"));

        // Each listed region names this provider, and the list keeps declaration order.
        const auto regions = provider.regions();
        // Must stop the test on an empty list, since front() on the next line would be undefined
        // for it.
        ASSERT_FALSE(regions.empty());
        EXPECT_EQ(provider.primaryRegion(), regions.front());
        for (std::size_t k = 0; k < regions.size(); ++k) {
            EXPECT_EQ(regions[k].provider(), provider) << regions[k].rawValue();
            if (k > 0) {
                // Strictly less also rules out the same region appearing twice in one list.
                EXPECT_LT(static_cast<Region::Case>(regions[k - 1]), static_cast<Region::Case>(regions[k]));
            }
        }
        // Summed over the providers and compared with the number of regions below, which exposes a
        // region missing from the lists or listed twice.
        regionCount += regions.size();
    }
    EXPECT_EQ(ids, expectedIds);
    // The set drops duplicates, so 27 entries means that no two providers share a name.
    EXPECT_EQ(names.size(), 27u);

    // Every region is in exactly its provider's list.
    EXPECT_EQ(regionCount, Region::allCases().size());
    // The reverse direction: starting from a region, its provider's list has to contain it exactly
    // once.
    for (Region region : Region::allCases()) {
        const auto list = region.provider().regions();
        EXPECT_EQ(std::count(list.begin(), list.end(), region), 1) << region.rawValue();
    }
    EXPECT_EQ(P::default_(), P::us);
    EXPECT_EQ(P(P::brazil).name(), "kitova-brasil");
    EXPECT_EQ(P(P::india).name(), "kitova-india (Hindi)");
}

TEST(ProviderTests, idsOutsideTheTableGiveNoProvider) {
    struct Case {
        std::int64_t id;
        std::optional<Provider> expected;
    };
    // Covers the seven gaps, the values just outside both ends (0, -1, 35), and ids that do belong
    // to the table, including the three stored in descending order.
    const Case cases[] = {
        {7, std::nullopt},  {8, std::nullopt},  {13, std::nullopt}, {19, std::nullopt},
        {20, std::nullopt}, {22, std::nullopt}, {28, std::nullopt}, {0, std::nullopt},
        {-1, std::nullopt}, {35, std::nullopt}, {1, P::us},         {31, P::hausa},
        {30, P::gujarati},  {29, P::bengali},   {34, P::turkey},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Provider::fromId(c.id), c.expected) << c.id;
        EXPECT_EQ(Provider::fromRawValue(c.id), c.expected) << c.id;
    }
}

TEST(ProviderTests, primaryRegionAndWebsiteLocale) {
    struct Case {
        Provider provider;
        Region primary;
        std::string_view websiteLocale;
    };
    const Case cases[] = {
        {P::us, Region::us, "en"},         {P::spain, Region::es, "es"},      {P::indonesia, Region::id, "id"},
        {P::thailand, Region::th, "th"},   {P::vietnam, Region::vn, "vi"},    {P::france, Region::fr, "fr"},
        {P::mena, Region::sa, "ar"},       {P::brazil, Region::br, "pt"},     {P::germany, Region::de, "de"},
        {P::taiwan, Region::tw, "zh-TW"},  {P::italy, Region::it, "it"},      {P::iran, Region::ir, "fa"},
        {P::hungary, Region::hu, "hu"},    {P::denmark, Region::dk, "da"},    {P::poland, Region::pl, "pl"},
        {P::greece, Region::gr, "el"},     {P::russia, Region::ru, "ru"},     {P::india, Region::inhi, "hi"},
        {P::malaysia, Region::my, "ms"},   {P::romania, Region::ro, "ro"},    {P::china, Region::cn, "zh-CN"},
        {P::hausa, Region::ngha, "ha"},    {P::gujarati, Region::ingu, "gu"}, {P::bengali, Region::inbn, "bn"},
        {P::tamil, Region::inta, "ta"},    {P::marathi, Region::inmr, "mr"},  {P::turkey, Region::tr, "tr"},
    };
    // Ties the length of this table to the number of providers, so a new provider needs a row
    // here.
    ASSERT_EQ(std::size(cases), Provider::allCases().size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.provider.name());
        EXPECT_EQ(c.provider.primaryRegion(), c.primary);
        EXPECT_EQ(c.provider.websiteLocaleIdentifier(), c.websiteLocale);
    }
    // denmark's fixed tag although its region speaks English.
    EXPECT_EQ(Region(Region::dk).localization(), Localization::en());
}

TEST(ProviderTests, providersPutTheRegionsProviderFirst) {
    const auto all = Provider::allCases();
    // Filters the full list without sorting, so the remaining providers keep their relative order.
    const auto declarationOrderWithout = [&](std::initializer_list<P::Case> removed) {
        std::vector<Provider> rest;
        for (Provider provider : all)
            if (std::find(removed.begin(), removed.end(), provider) == removed.end()) rest.push_back(provider);
        return rest;
    };
    // Takes the rest by value, so the insertion changes a private copy.
    const auto with = [](Provider first, std::vector<Provider> rest) {
        rest.insert(rest.begin(), first);
        return rest;
    };

    struct Case {
        const char* name;
        Region region;
        std::vector<Provider> excluding;
        std::vector<Provider> expected;
    };
    // An excluded provider stays out even when it is the region's own, as for fr without france.
    // With spain excluded, mx has nothing to move to the front and keeps plain declaration order.
    // A duplicate in the exclusion list has no further effect.
    const Case cases[] = {
        {"eeuu, nothing excluded", Region::eeuu, {}, with(P::spain, declarationOrderWithout({P::spain}))},
        {"us, nothing excluded", Region::us, {}, std::vector<Provider>(all.begin(), all.end())},
        {"ua moves russia", Region::ua, {}, with(P::russia, declarationOrderWithout({P::russia}))},
        {"mx without spain and china", Region::mx, {P::spain, P::china}, declarationOrderWithout({P::spain, P::china})},
        {"excluded twice", Region::de, {P::italy, P::italy},
         with(P::germany, declarationOrderWithout({P::germany, P::italy}))},
        {"own provider excluded", Region::fr, {P::france}, declarationOrderWithout({P::france})},
        {"us excluded from a us region", Region::uk, {P::us}, declarationOrderWithout({P::us})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Provider::providers(c.region, c.excluding), c.expected);
    }
    const auto mx = Provider::providers(Region::mx, std::vector<Provider>{P::spain, P::china});
    // 27 providers minus the two excluded leaves 25.
    EXPECT_EQ(mx.size(), 25u);
    EXPECT_EQ(mx.front(), P::us);
    EXPECT_EQ(Provider::providers(Region::uk, std::vector<Provider>{P::us}).front(), P::spain);
    // eeuu moves spain to index 0, and us, otherwise first, slides to index 1 instead of swapping
    // places with it.
    EXPECT_EQ(Provider::providers(Region::eeuu, {})[1], P::us);
}

} // namespace
} // namespace Core
