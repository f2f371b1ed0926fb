/*
 * Tests the text lookup against localization folders written by a fixture: which folder a region
 * reads, what replaces a missing text, and when a change of region or resources takes effect.
 * LookupTest installs its fixture as the resources bundle for the length of a test; the tests then
 * choose a session region, and often a build type, and look keys up. One test runs reader threads
 * while the main thread changes the region.
 */
#include "Frameworks/Core/Main/Concepts/Localization.hpp"
#include "Frameworks/Core/Main/Configurations/BuildType.hpp"
#include "Platform/Foundation/System/Bundle.hpp"
#include "TesselResources/Main/Detail/Lookup.hpp"
#include "TesselResources/Main/LocalizationBundle.hpp"
#include "TesselResources/Main/LocalizedString.hpp"
#include "TesselResources/Main/NSLocalizedString.hpp"
#include "TesselResources/Testing/ScopedResourcesBundle.hpp"
#include "TesselResources/Tests/Support/FixtureBundle.hpp"
#include "TesselResources/Tests/Support/Session.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace TesselResources::Tests {
namespace {

using Core::BuildType;
using Core::Localization;
using Core::Region;

std::string lookUp(std::string_view key, std::optional<std::string_view> table = std::nullopt) {
    // The bundle is null throughout; the texts come from the resources bundle that the fixture
    // class has put in place.
    return NSLocalizedString(key, table, nullptr, {}, {});
}

// English, German and French texts, a Brazilian, Latin-American Spanish and Simplified Chinese
// folder, and no Italian one.
class LookupTest : public testing::Test {
protected:
    LookupTest() {
        sessionStore();
        // The German "probe" text equals the marker by which the lookup recognizes a missing text,
        // so it must count as missing. "empty" is a text that is present with length zero.
        fixture_.table("en", {{"greeting", "Hello"}, {"onlyEnglish", "English only"}, {"probe", "English probe"}})
            .table("de", {{"greeting", "Hallo"}, {"probe", "__FALLBACK__"}, {"empty", ""}})
            .table("fr", {{"greeting", "Bonjour"}})
            .table("fr", {{"greeting", "Bonjour (autre table)"}}, "Other")
            .table("pt-BR", {{"greeting", "Olá"}})
            .table("es-419", {{"greeting", "Hola"}})
            .table("zh-Hans", {{"greeting", "你好"}});
    }

    // Declared before resources_, whose initializer asks it for the bundle. On destruction the
    // order reverses: the override is removed while the fixture still exists.
    FixtureBundle fixture_;
    Testing::ScopedResourcesBundle resources_{fixture_.bundle()};
};

TEST(LanguageIdentifier, JoinsLanguageScriptAndRegion) {
    // Folder names join their parts with dashes where a locale may use underscores: "zh_Hant_TW"
    // becomes "zh-Hant-TW", while "zh-Hans" stays as it is.
    const struct {
        const char* locale;
        const char* identifier;
    } cases[] = {
        {"en", "en"}, {"pt_BR", "pt-BR"}, {"es_419", "es-419"}, {"fa_IR", "fa-IR"},
        {"bn_IN", "bn-IN"}, {"zh-Hans", "zh-Hans"}, {"zh_Hant_TW", "zh-Hant-TW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(detail::languageIdentifier(Localization(c.locale)), c.identifier);
    }
    // The catalogue's own localizations.
    EXPECT_EQ(detail::languageIdentifier(Localization::ptBr()), "pt-BR");
    EXPECT_EQ(detail::languageIdentifier(Localization::es419()), "es-419");
    EXPECT_EQ(detail::languageIdentifier(Localization::zhHans()), "zh-Hans");
}

TEST_F(LookupTest, RegionsReadTheFolderOfTheirLocalization) {
    const struct {
        Region region;
        const char* text;
    } cases[] = {
        {Region::br, "Olá"}, {Region::mx, "Hola"}, {Region::de, "Hallo"}, {Region::fr, "Bonjour"}, {Region::us, "Hello"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.region.rawValue()));
        ScopedSessionRegion region(c.region);
        EXPECT_EQ(lookUp("greeting"), c.text);
    }
    // No region is set for this one: the localization is passed in. The record has no bundle, yet
    // the text is found, because the folder is taken from the resources bundle.
    EXPECT_EQ(LocalizedString(ResourceRecords::StringKeyRecord("greeting", "Localizable", nullptr, {"en"}, std::nullopt),
                              Localization::zhHans(), BuildType::local),
              "你好");
}

TEST_F(LookupTest, MissingTextsFallBackByBuildType) {
    // For "onlyEnglish" in the German region, a release build finds nothing in the German table,
    // goes on to the English one and returns "English only"; a local build stops at the key.
    // "empty" counts as found under both, so its zero length must not trigger the fallback.
    const struct {
        const char* name;
        Region region;
        const char* key;
        const char* release; // release and deploygateRC
        const char* internal; // deploygateBeta, deploygatePR and local
    } cases[] = {
        {"present", Region::de, "greeting", "Hallo", "Hallo"},
        {"present and empty", Region::de, "empty", "", ""},
        {"missing from the region's table", Region::de, "onlyEnglish", "English only", "onlyEnglish"},
        {"missing everywhere", Region::de, "nowhere", "nowhere", "nowhere"},
        {"stored as the probe", Region::de, "probe", "English probe", "probe"},
        {"no folder for the region", Region::it, "greeting", "Hello", "greeting"},
    };
    const BuildType types[] = {BuildType::release, BuildType::deploygateBeta, BuildType::deploygatePR,
                               BuildType::deploygateRC, BuildType::local};
    for (const auto& c : cases) {
        ScopedSessionRegion region(c.region);
        for (BuildType type : types) {
            SCOPED_TRACE(std::string(c.name) + " under " + std::string(type.name()));
            const bool fallsBackToEnglish = type == BuildType::release || type == BuildType::deploygateRC;
            const std::string expected = fallsBackToEnglish ? c.release : c.internal;
            // test() runs the lambda with this type as the current build type, which
            // NSLocalizedString reads for itself.
            type.test([&] { EXPECT_EQ(lookUp(c.key), expected); });
            // The record form reads the given localization and build type, not the session's.
            const ResourceRecords::StringKeyRecord record(c.key, "Localizable", nullptr, {"en"}, std::nullopt);
            EXPECT_EQ(LocalizedString(record, c.region.localization(), type), expected);
        }
    }
}

TEST_F(LookupTest, WithoutTheDefaultFolderAReleaseBuildShowsTheKey) {
    FixtureBundle germanOnly;
    germanOnly.table("de", {{"greeting", "Hallo"}});
    // Takes the place of the fixture's override for the rest of the test. Declared later, it is
    // destroyed first and hands the place back.
    Testing::ScopedResourcesBundle resources(germanOnly.bundle());
    ScopedSessionRegion region(Region::de);
    BuildType(BuildType::release).test([&] {
        EXPECT_EQ(lookUp("greeting"), "Hallo");
        // The release fallback looks for an English folder, finds none in these resources and ends
        // with the key.
        EXPECT_EQ(lookUp("onlyEnglish"), "onlyEnglish");
    });
}

TEST_F(LookupTest, BundleValueAndCommentPlayNoPart) {
    ScopedSessionRegion region(Region::fr);
    const auto other = Foundation::Bundle::main();
    EXPECT_EQ(NSLocalizedString("greeting", std::nullopt, other, "a value", "a comment"), "Bonjour");
    EXPECT_EQ(NSLocalizedString("greeting", std::nullopt, nullptr, {}, {}), "Bonjour");
    EXPECT_EQ(NSLocalizedString("greeting", "comment"), "Bonjour");
    // The platform's function of this name returns a non-empty value when the key is missing; here
    // the key comes back.
    BuildType(BuildType::local).test([&] { EXPECT_EQ(NSLocalizedString("absent", std::nullopt, other, "value", ""), "absent"); });
}

TEST_F(LookupTest, TheTableNameChoosesTheFileAndNoneIsLocalizable) {
    ScopedSessionRegion region(Region::fr);
    EXPECT_EQ(lookUp("greeting", std::nullopt), "Bonjour");
    EXPECT_EQ(lookUp("greeting", "Localizable"), "Bonjour");
    EXPECT_EQ(lookUp("greeting", "Other"), "Bonjour (autre table)");
    // A table that does not exist is treated like a missing text, so a local build answers with
    // the key.
    BuildType(BuildType::local).test([&] { EXPECT_EQ(lookUp("greeting", "Missing"), "greeting"); });
}

TEST_F(LookupTest, ARegionChangeReachesTheNextCall) {
    sessionStore().setRegion(Region::de);
    EXPECT_EQ(lookUp("greeting"), "Hallo");
    sessionStore().setRegion(Region::fr);
    EXPECT_EQ(lookUp("greeting"), "Bonjour");
    // The region was set directly on the shared store, so it is returned to the default by hand
    // for the tests that follow.
    sessionStore().setRegion(Region::default_());
}

TEST_F(LookupTest, TheFolderAThreadKeepsFollowsTheResourcesAndTheRegion) {
    ScopedSessionRegion german(Region::de);
    EXPECT_EQ(lookUp("greeting"), "Hallo");
    {
        // Other resources, even one made where the last one was, have folders of their own.
        FixtureBundle other;
        // Same folder name and key, different text: a folder kept from the earlier resources would
        // still answer "Hallo".
        other.table("de", {{"greeting", "Servus"}});
        Testing::ScopedResourcesBundle replaced(other.bundle());
        EXPECT_EQ(lookUp("greeting"), "Servus");
    }
    // The switch back has to be noticed as well, with the region unchanged throughout.
    EXPECT_EQ(lookUp("greeting"), "Hallo");

    // Threads that keep looking up see each region change that happened before their lookup:
    // a lookup that starts after change n shows region n or a later one (one that is being set
    // meanwhile, or set while the lookup ran), never region n - 1.
    const Region regions[] = {Region::de, Region::fr, Region::br};
    // Matches regions index by index, so change n stands for texts[n % 3]. Before the first change
    // the region is German, which is texts[0], so the count 0 fits too.
    const std::string texts[] = {"Hallo", "Bonjour", "Olá"};
    std::atomic<int> changes{0};
    std::atomic<int> stale{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            // The loop ends after a pass that began with count 30. In that last pass only change
            // 30 is accepted, and 30 % 3 is 0, so the text must be "Hallo".
            for (int seen = 0; seen < 30;) {
                // Pairs with the release store in the writer: a reader that sees count n also sees
                // the region set before it.
                seen = changes.load(std::memory_order_acquire);
                const std::string text = lookUp("greeting");
                const int after = changes.load(std::memory_order_acquire);
                bool current = false;
                // The writer sets a region before it raises the count, so change after + 1 may
                // already show. With seen and after both 4, changes 4 and 5 allow "Bonjour" and
                // "Olá", and "Hallo" from change 3 is stale. A range of three or more changes
                // accepts all three texts.
                for (int n = seen; n <= std::min(after + 1, 30); ++n) current = current || text == texts[n % 3];
                // Counted here and checked once by the main thread after the readers have
                // finished.
                if (!current) ++stale;
            }
        });
    }
    for (int change = 1; change <= 30; ++change) {
        sessionStore().setRegion(regions[change % 3]);
        // Has to follow setRegion: with the count raised first, a reader could see n, still get
        // region n - 1 and report a stale text.
        changes.store(change, std::memory_order_release);
        // Spaces the changes out, so that a lookup can fall between two of them and its accepted
        // range stay narrow.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The readers hold references to the locals above, so they must finish before the test
    // returns.
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(stale.load(), 0);
}

TEST_F(LookupTest, TheLocalizationBundleIsTheFolderOrNothing) {
    const auto german = localizationBundle(Localization::de());
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->bundlePath(), (fixture_.path() / "de.lproj").string());
    // The fixture has no Italian folder, and the answer is null instead of the English one: the
    // fallback belongs to the text lookup.
    EXPECT_EQ(localizationBundle(Localization::it()), nullptr);
    // A file of that name is no bundle.
    fixture_.file("ru.lproj", "not a folder");
    EXPECT_EQ(localizationBundle(Localization::ru()), nullptr);
}

} // namespace
} // namespace TesselResources::Tests
