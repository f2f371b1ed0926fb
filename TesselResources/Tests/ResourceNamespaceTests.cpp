/*
 * Checks how a list of preferred languages becomes one localized bundle. The candidate table pins
 * the order of folder names to try; the tests that follow run the whole search through choose(),
 * which tries those names in turn, then the root of the hosting bundle, then gives up. Cases write
 * their own FixtureBundle to disk, because a language counts as declared only through its .lproj
 * folder. The last two tests cover the application locale and the framework's real bundle.
 */
#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/Testing/ScopedCurrentLocale.hpp"
#include "TesselResources/Main/Detail/ResourceNamespace.hpp"
#include "TesselResources/Main/R.hpp"
#include "TesselResources/Tests/Support/FixtureBundle.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TesselResources::Tests {
namespace {

using Strings = std::vector<std::string>;

// Folders for Base, en, fr, pt and pt-BR; each holds the table unless the case says otherwise.
FixtureBundle& declaring(FixtureBundle& fixture, const Strings& folders) {
    for (const auto& folder : folders) fixture.table(folder, {{"k", folder}});
    return fixture;
}

TEST(LocaleBundle, CandidatesFollowTheFirstLanguageOnly) {
    const struct {
        const char* name;
        Strings declared;
        // The value for the fixture's Info.plist; nullopt leaves the development region out, so
        // nothing is appended at the end of the candidates.
        std::optional<std::string> development;
        Strings languages;
        // The order is declared identifier, "Base", declared language code, development
        // localization. "Base" follows whenever the identifier or its language is declared, even
        // without a Base folder, and repeats are kept: "fr" gives fr, Base, fr, en. If neither is
        // declared, only the development localization remains.
        Strings candidates;
    } cases[] = {
        {"empty list", {"en", "fr"}, "en", {}, {"en"}},
        {"empty list, no development localization", {"en", "fr"}, std::nullopt, {}, {}},
        {"identifier and language declared", {"Base", "en", "pt", "pt-BR"}, "en", {"pt-BR", "de"}, {"pt-BR", "Base", "pt", "en"}},
        {"only the first counts", {"Base", "en", "de"}, "en", {"pt-BR", "de"}, {"en"}},
        {"language declared, identifier not", {"Base", "en", "fr"}, "en", {"fr-CA"}, {"fr", "Base", "en"}},
        {"identifier is its language", {"Base", "en", "fr"}, "en", {"fr"}, {"fr", "Base", "fr", "en"}},
        {"identifier declared, language not", {"en", "pt-BR"}, "en", {"pt-BR"}, {"pt-BR", "Base", "en"}},
        {"nothing declared", {"Base", "en", "fr"}, "en", {"ja"}, {"en"}},
        {"comparison is exact", {"en", "pt-BR"}, "en", {"pt_BR"}, {"en"}},
        {"development localization appended even when listed", {"en"}, "en", {"en"}, {"en", "Base", "en", "en"}},
        {"no development localization", {"fr"}, std::nullopt, {"fr"}, {"fr", "Base", "fr"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, as folders left from an earlier one would count as
        // declared.
        FixtureBundle fixture(c.development);
        declaring(fixture, c.declared);
        EXPECT_EQ(R::detail::localeCandidates(*fixture.bundle(), c.languages), c.candidates);
    }
}

struct Choice {
    std::string locale;
    std::string folder; // the chosen bundle's folder name, "" for the hosting bundle itself
};

// The fallback locale is named after no folder, so seeing "xx_FALLBACK" in a result proves that
// the root was used. A nullopt means no table was found, while an empty folder name means the
// hosting bundle itself.
std::optional<Choice> choose(const FixtureBundle& fixture, const Strings& languages) {
    // Held in a variable because bundle() opens a new one on each call, and the identity check
    // below needs the very pointer that was passed in.
    const auto hosting = fixture.bundle();
    const auto found = R::detail::localeBundle(hosting, Foundation::Locale("xx_FALLBACK"), "Localizable", languages);
    if (!found) return std::nullopt;
    if (found->bundle == hosting) return Choice{found->locale.identifier(), ""};
    return Choice{found->locale.identifier(), std::filesystem::path(found->bundle->bundlePath()).filename().string()};
}

TEST(LocaleBundle, TheFirstCandidateHoldingTheTableWins) {
    {
        SCOPED_TRACE("pt-BR holds it");
        FixtureBundle fixture;
        declaring(fixture, {"Base", "en", "pt", "pt-BR"});
        const auto choice = choose(fixture, {"pt-BR"});
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->locale, "pt-BR");
        EXPECT_EQ(choice->folder, "pt-BR.lproj");
    }
    {
        SCOPED_TRACE("a folder without the table is passed over, Base comes next and names the locale");
        FixtureBundle fixture;
        declaring(fixture, {"Base", "en", "pt"});
        // The other table makes pt-BR declared, so the candidates are pt-BR, Base, pt, en. The
        // first lacks Localizable and Base wins before pt is reached.
        fixture.table("pt-BR", {{"k", "other table"}}, "Other");
        const auto choice = choose(fixture, {"pt-BR"});
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->locale, "Base");
        EXPECT_EQ(choice->folder, "Base.lproj");
    }
    {
        SCOPED_TRACE("a stringsdict alone qualifies; the language code follows the missing Base");
        FixtureBundle fixture;
        fixture.file("pt-BR.lproj/Other.strings", "").file("pt.lproj/Localizable.stringsdict", "<plist/>");
        declaring(fixture, {"en"});
        const auto choice = choose(fixture, {"pt-BR"});
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->locale, "pt");
        EXPECT_EQ(choice->folder, "pt.lproj");
    }
    {
        SCOPED_TRACE("the development localization is the last folder tried");
        FixtureBundle fixture;
        // An empty folder is enough to declare fr. The search then fails on fr, Base and fr again
        // before it reaches en.
        fixture.file("fr.lproj/");
        declaring(fixture, {"en"});
        const auto choice = choose(fixture, {"fr"});
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->locale, "en");
    }
}

TEST(LocaleBundle, WithoutAQualifyingFolderTheBundleItselfOrNothing) {
    {
        SCOPED_TRACE("the table at the root: the application locale with the hosting bundle");
        FixtureBundle fixture;
        fixture.file("fr.lproj/").table("", {{"k", "root"}});
        const auto choice = choose(fixture, {"fr"});
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->locale, "xx_FALLBACK");
        EXPECT_EQ(choice->folder, "");
    }
    {
        SCOPED_TRACE("a stringsdict at the root counts too");
        // With no development localization and no languages there are no candidates, so the search
        // goes straight to the root.
        FixtureBundle fixture(std::nullopt);
        fixture.file("Localizable.stringsdict", "<plist/>");
        EXPECT_TRUE(choose(fixture, {}));
    }
    {
        SCOPED_TRACE("neither");
        FixtureBundle fixture;
        // Both calls end at en, whose folder holds only the table "Other", and the root has none
        // either.
        fixture.file("fr.lproj/").table("en", {{"k", "v"}}, "Other");
        EXPECT_FALSE(choose(fixture, {"fr"}));
        EXPECT_FALSE(choose(fixture, {}));
    }
    // A null hosting bundle gives no result, even though a language is passed.
    EXPECT_FALSE(R::detail::localeBundle(nullptr, Foundation::Locale("en"), "Localizable", Strings{"en"}));
}

TEST(LocaleBundle, CallerTextNeverBecomesAPathUnlessDeclared) {
    // Without a development localization an undeclared language must leave the candidate list
    // empty, which makes the check below strict.
    FixtureBundle fixture(std::nullopt);
    // A folder outside the bundle that holds the table.
    fixture.file("../outside.lproj/Localizable.strings", "\"k\" = \"v\";");
    declaring(fixture, {"en"});
    // Joined to the bundle's path, the first two spellings would lead to the outside folder, and
    // the third is absolute and would replace the path. None equals a declared name, so none
    // becomes a candidate.
    for (const Strings& languages : {Strings{"../outside"}, Strings{"en/../../outside"}, Strings{"/tmp"}}) {
        SCOPED_TRACE(languages.front());
        EXPECT_TRUE(R::detail::localeCandidates(*fixture.bundle(), languages).empty());
        EXPECT_FALSE(choose(fixture, languages));
    }
}

TEST(ApplicationLocale, IsTheFirstPreferredLocalizationElseTheCurrentLocale) {
    FixtureBundle fixture;
    declaring(fixture, {"en"});
    EXPECT_EQ(R::detail::applicationLocale(fixture.bundle().get()).identifier(), "en");

    // A current locale other than "en" tells the fallback apart from the answer above; both a
    // bundle without localizations and a null one must reach it.
    Foundation::Testing::ScopedCurrentLocale current(Foundation::Locale("de_AT"));
    FixtureBundle empty(std::nullopt);
    EXPECT_EQ(R::detail::applicationLocale(empty.bundle().get()).identifier(), "de_AT");
    EXPECT_EQ(R::detail::applicationLocale(nullptr).identifier(), "de_AT");
}

TEST(ResourceNamespace, TheHostingBundleIsTheFrameworksOwnAndFixed) {
    const auto& bundle = R::detail::hostingBundle();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(std::filesystem::path(bundle->bundlePath()).filename(), "TesselResources.bundle");
    // Compares addresses, so a second call must return the same bundle object and not an equal one
    // opened again.
    EXPECT_EQ(R::detail::hostingBundle().get(), bundle.get());
    EXPECT_EQ(R::detail::applicationLocale().identifier(), "en");
    EXPECT_NO_THROW(R::validate());
}

} // namespace
} // namespace TesselResources::Tests
