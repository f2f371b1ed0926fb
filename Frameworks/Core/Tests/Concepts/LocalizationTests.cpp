/*
 * Checks the list of supported localizations, the codes, direction and titles derived from an
 * identifier, and the locale helpers that compose identifiers and judge numerals. The catalogue
 * table pairs each named constant with its identifier and fixes the expected order, so adding or
 * moving a language means changing it here too. The remaining tests use small local tables or
 * compare constants directly, and they share no changing state. The included printers make a
 * failed comparison of localizations readable.
 */
#include "Frameworks/Core/Main/Concepts/Locale.hpp"
#include "Frameworks/Core/Main/Concepts/Localization.hpp"
#include "Frameworks/Core/Tests/Concepts/ConceptsPrinters.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Core {
namespace {

struct CatalogueEntry {
    // Held as a function pointer returning a reference, so the test can compare addresses and not
    // only values.
    const Localization& (*constant)();
    std::string_view identifier;
};

// The app's order, with the identifier each constant is built from.
const CatalogueEntry catalogue[] = {
    {&Localization::ar, "ar"},        {&Localization::bnIn, "bn_IN"},   {&Localization::bnBD, "bn_BD"},
    {&Localization::da, "da"},        {&Localization::de, "de"},        {&Localization::el, "el"},
    {&Localization::en, "en"},        {&Localization::es, "es"},        {&Localization::es419, "es_419"},
    {&Localization::fa, "fa_IR"},     {&Localization::fr, "fr"},        {&Localization::gu, "gu_IN"},
    {&Localization::ha, "ha"},        {&Localization::hi, "hi_IN"},     {&Localization::hu, "hu"},
    {&Localization::id, "id"},        {&Localization::it, "it"},        {&Localization::mr, "mr"},
    {&Localization::ms, "ms"},        {&Localization::pl, "pl"},        {&Localization::ptBr, "pt_BR"},
    {&Localization::ptPt, "pt_PT"},   {&Localization::ro, "ro"},        {&Localization::ru, "ru"},
    {&Localization::ta, "ta_IN"},     {&Localization::th, "th"},        {&Localization::tr, "tr"},
    {&Localization::uk, "uk"},        {&Localization::vi, "vi"},        {&Localization::zhHant, "zh-Hant"},
    {&Localization::zhHans, "zh-Hans"},
};

TEST(LocalizationTests, catalogueHoldsTheThirtyOneLanguagesInTheAppsOrder) {
    const auto supported = Localization::supportedLocalizations();
    ASSERT_EQ(supported.size(), 31u);
    // Must stop the test on a mismatch, since the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(std::size(catalogue), supported.size());
    std::set<std::string> identifiers;
    for (std::size_t i = 0; i < supported.size(); ++i) {
        SCOPED_TRACE(catalogue[i].identifier);
        EXPECT_EQ(supported[i].localeIdentifier(), catalogue[i].identifier);
        // The constant is the list's own element, built once.
        EXPECT_EQ(&catalogue[i].constant(), &supported[i]);
        identifiers.insert(supported[i].localeIdentifier());
    }
    EXPECT_EQ(identifiers.size(), 31u) << "no identifier twice";
    // Compares addresses: the default is the English constant itself, not an equal copy.
    EXPECT_EQ(&Localization::default_(), &Localization::en());
}

TEST(LocalizationTests, codesComeFromTheLocale) {
    struct Case {
        std::string_view identifier;
        std::string language;
        std::optional<std::string> script;
        std::optional<std::string> region;
    };
    // A four-letter part such as "Hant" is the script, while "IN" or "419" is the region. An
    // absent script or region is nullopt, but the language is a plain string and is merely empty
    // for an empty identifier.
    const Case cases[] = {
        {"bn_IN", "bn", std::nullopt, "IN"},
        {"zh-Hant", "zh", "Hant", std::nullopt},
        {"zh-Hans", "zh", "Hans", std::nullopt},
        {"es_419", "es", std::nullopt, "419"},
        {"en", "en", std::nullopt, std::nullopt},
        {"", "", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        const Localization localization(c.identifier);
        // The identifier comes back exactly as given, so "zh-Hant" keeps its hyphen.
        EXPECT_EQ(localization.localeIdentifier(), c.identifier);
        EXPECT_EQ(localization.languageCode(), c.language);
        EXPECT_EQ(localization.scriptCode(), c.script);
        EXPECT_EQ(localization.regionCode(), c.region);
    }
}

TEST(LocalizationTests, equalityAndHashFollowTheLocale) {
    // A separately built object, so equality here cannot rest on sharing the catalogue's element.
    const Localization separate("bn_IN");
    EXPECT_EQ(separate, Localization::bnIn());
    // Equal values must hash alike, or lookups in unordered containers would miss them.
    EXPECT_EQ(std::hash<Localization>{}(separate), std::hash<Localization>{}(Localization::bnIn()));
    EXPECT_EQ(Localization::default_(), Localization::en());
    EXPECT_NE(Localization::bnIn(), Localization::bnBD());
    EXPECT_NE(Localization::zhHans(), Localization::zhHant());
}

TEST(LocalizationTests, onlyArabicAndPersianWriteRightToLeft) {
    for (const Localization& localization : Localization::supportedLocalizations()) {
        // The expectation is worked out for each supported language, so a newly added
        // right-to-left one fails here until it is named.
        const bool expected = localization == Localization::ar() || localization == Localization::fa();
        EXPECT_EQ(localization.isRTL(), expected) << localization.localeIdentifier();
    }
    // Unknown and empty identifiers fall back to left to right.
    EXPECT_FALSE(Localization("xx").isRTL());
    EXPECT_FALSE(Localization("").isRTL());
}

TEST(LocalizationTests, titleIsTheLanguagesOwnNameOrItsCode) {
    struct Case {
        std::string_view identifier;
        std::string title;
    };
    // Each title is written in the language it names, so the expected texts do not depend on the
    // locale of the machine running the test.
    const Case cases[] = {
        {"en", "English"},
        {"de", "Deutsch"},
        {"pt_BR", "português (Brasil)"},
        // Unknown to the platform: the language code.
        {"xx", "xx"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Localization(c.identifier).localizedTitle(), c.title) << c.identifier;
    // A region in the identifier shows in the title.
    EXPECT_NE(Localization::ptBr().localizedTitle(), Localization::ptPt().localizedTitle());
}

TEST(LocaleIdentifierTests, composesLanguageScriptAndRegion) {
    struct Case {
        std::string_view language;
        std::optional<std::string_view> script;
        std::optional<std::string_view> region;
        std::string expected;
    };
    // The language is lowered, the script capitalised and the region raised; a hyphen precedes the
    // script and an underscore the region. So "zh", "HANT" and "TW" give "zh-Hant_TW", and an
    // absent part drops its separator as well.
    const Case cases[] = {
        {"zh", "hant", "tw", "zh-Hant_TW"},
        {"zh", "HANT", "TW", "zh-Hant_TW"},
        {"zh", "Hans", std::nullopt, "zh-Hans"},
        {"es", std::nullopt, "us", "es_US"},
        {"EN", std::nullopt, std::nullopt, "en"},
        {"hi", std::nullopt, "In", "hi_IN"},
        // Not validated.
        {"xyz", "q", "12345", "xyz-Q_12345"},
        {"", std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Locale::identifier(c.language, c.script, c.region), c.expected) << c.expected;
    }
}

TEST(LocaleIdentifierTests, englishNumeralsOnlyWhereOneIsWrittenAsOne) {
    struct Case {
        std::string_view identifier;
        bool expected;
    };
    // Region alone does not decide it. The last case is Arabic, but its numbers keyword asks for
    // Latin digits, so it counts as using English numerals while "ar_EG" does not.
    const Case cases[] = {
        {"en_US", true}, {"fr", true},     {"de_CH", true},   {"en_US_POSIX", true},
        {"ar_EG", false}, {"fa_IR", false}, {"bn_BD", false}, {"ar@numbers=latn", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isUsingEnglishNumerals(Foundation::Locale(c.identifier)), c.expected) << c.identifier;
    }
}

} // namespace
} // namespace Core
