/*
 * Checks the generated string accessors, their keys and records, and using_(). Two choices stay
 * separate throughout: the session's region selects the text, while preferred languages or a given
 * locale select only how numbers are written. StringKeyTest sets up both sides with scoped objects
 * that put a fixture bundle and a region in place for one test. The plain StringKey tests need
 * neither, as they look only at keys and records.
 */
#include "Frameworks/Core/Main/Configurations/BuildType.hpp"
#include "Platform/Foundation/System/Bundle.hpp"
#include "TesselResources/Main/Detail/ResourceNamespace.hpp"
#include "TesselResources/Main/R.hpp"
#include "TesselResources/Main/Using.hpp"
#include "TesselResources/Testing/ScopedResourcesBundle.hpp"
#include "TesselResources/Tests/Support/FixtureBundle.hpp"
#include "TesselResources/Tests/Support/Session.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace TesselResources::Tests {
namespace {

namespace localizable = R::string::localizable;
using Core::BuildType;
using Core::Region;
using Strings = std::vector<std::string>;

constexpr const char* arabicFive = "\xD9\xA5"; // ٥

// German session texts with placeholders, an Arabic folder, and English.
class StringKeyTest : public testing::Test {
protected:
    StringKeyTest() {
        sessionStore();
        fixture_
            .table("en", {{"comment_isEdited_label", "edited 100%"},
                          {"inbox_title_nMoreUser", "and %ld more"},
                          {"create_challengeListHeading_comingSoon", "Coming soon (%@)"},
                          {"search_results_suggestedQuery_title", "%1$ld results for %2$@"}})
            .table("de", {{"comment_isEdited_label", "bearbeitet 100%"},
                          {"inbox_title_nMoreUser", "und %ld weitere"},
                          {"create_challengeListHeading_comingSoon", "Demnächst (%@)"},
                          {"search_results_suggestedQuery_title", "%2$@: %1$ld Treffer"}})
            .table("ar", {{"inbox_title_nMoreUser", "unused"}});
    }

    // The order of these members matters: resources_ is built from fixture_, and destruction runs
    // in reverse, so the region and the bundle override end before the folder is deleted.
    FixtureBundle fixture_;
    Testing::ScopedResourcesBundle resources_{fixture_.bundle()};
    ScopedSessionRegion region_{Region::de};
};

// Region de selects the German table. Numbered placeholders let a translation reorder its
// arguments: "%2$@: %1$ld Treffer" with 12 and "Pasta" puts the second argument first.
TEST_F(StringKeyTest, AccessorsReturnTheSessionTextFormattedInArgumentOrder) {
    // No arguments: the text as it stands, "%" included.
    EXPECT_EQ(localizable::comment_isEdited_label(), "bearbeitet 100%");
    EXPECT_EQ(localizable::create_challengeListHeading_comingSoon("Mai"), "Demnächst (Mai)");
    EXPECT_EQ(localizable::inbox_title_nMoreUser(5), "und 5 weitere");
    // The integer first, the text second, whatever order the translation uses them in.
    EXPECT_EQ(localizable::search_results_suggestedQuery_title(12, "Pasta"), "Pasta: 12 Treffer");
}

// The Arabic entry for this key reads "unused", so a lookup that took its text from the language
// list would show at once. That folder serves only to make "ar" qualify as a formatting locale.
TEST_F(StringKeyTest, PreferredLanguagesChooseOnlyTheFormattingLocale) {
    // The text stays the session region's (German); the digits follow the chosen Arabic folder.
    const PreferredLanguages arabic{{"ar"}};
    EXPECT_EQ(localizable::inbox_title_nMoreUser(5, arabic), std::string("und ") + arabicFive + " weitere");
    EXPECT_EQ(localizable::comment_isEdited_label(arabic), "bearbeitet 100%");
    // An empty list tries the development localization, which formats like the default.
    EXPECT_EQ(localizable::inbox_title_nMoreUser(5, PreferredLanguages{Strings{}}), "und 5 weitere");
}

TEST_F(StringKeyTest, WithNoQualifyingLocalizationEveryAccessorReturnsItsKey) {
    FixtureBundle bare(std::nullopt);
    // Both folders are declared but hold no table, and there is neither a development localization
    // nor a root table. The search for "ar" therefore finds nothing, and the accessors return the
    // bare key and drop their arguments.
    bare.file("de.lproj/").file("ar.lproj/");
    // Overrides the bundle set by the test class until the end of this test; being a local, it is
    // destroyed before resources_.
    Testing::ScopedResourcesBundle resources(bare.bundle());
    const PreferredLanguages arabic{{"ar"}};
    EXPECT_EQ(localizable::comment_isEdited_label(arabic), "comment_isEdited_label");
    EXPECT_EQ(localizable::inbox_title_nMoreUser(5, arabic), "inbox_title_nMoreUser");
    EXPECT_EQ(localizable::search_results_suggestedQuery_title(1, "x", PreferredLanguages{Strings{}}),
              "search_results_suggestedQuery_title");
    // Absent is not empty: without a list the lookup runs (and falls back to the key here).
    BuildType(BuildType::local).test([] { EXPECT_EQ(localizable::create_challengeListHeading_comingSoon("x"), "create_challengeListHeading_comingSoon"); });
}

// The C++ names leave out braces, dots and spaces, but key() must keep the catalogue's exact
// spelling because the lookup goes by it: drafts_continueADrafts stands for "drafts_continue a
// drafts".
TEST(StringKey, NamesFollowTheKeys) {
    const struct {
        std::string_view key;
        std::string_view expected;
    } cases[] = {
        {localizable::commonNumber_cooksnaps.key(), "common.{number}_cooksnaps"},
        {localizable::login_agree_Terms_and_Privacy.key(), "login_agree_{terms}_and_{privacy}"},
        {localizable::drafts_continueADrafts.key(), "drafts_continue a drafts"},
        {localizable::datetoolsTime_Count_days_ago.key(), "datetools.time_{count}_days_ago"},
        {localizable::emptyState_followingDescription_UserName.key(), "emptyState_followingDescription_{userName}"},
        {localizable::commonCancel.key(), "common.cancel"},
        {localizable::comment_isEdited_label.key(), "comment_isEdited_label"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.key, c.expected);
}

TEST(StringKey, RecordsAreBuiltOnceWithTheCataloguesFields) {
    const ResourceRecords::StringKeyRecord& record = localizable::commonNumber_cooksnaps.record();
    EXPECT_EQ(record.key(), "common.{number}_cooksnaps");
    EXPECT_EQ(record.tableName(), "Localizable");
    EXPECT_EQ(record.bundle(), R::detail::hostingBundle());
    EXPECT_EQ(record.locales(), (std::vector<std::string>{"en"}));
    EXPECT_EQ(record.comment(), std::nullopt);
    // Addresses are compared here and below, since equal fields would not show that the record is
    // built only once.
    EXPECT_EQ(&localizable::commonNumber_cooksnaps.record(), &record);
    // The implicit conversion must yield a reference to the same record. If it returned a copy,
    // this would bind to a temporary with another address.
    const ResourceRecords::StringKeyRecord& converted = localizable::commonNumber_cooksnaps;
    EXPECT_EQ(&converted, &record);
    EXPECT_NE(&localizable::commonCancel.record(), &record);
}

// No other test in this file reads this key, so the eight threads can compete for its first use.
TEST(StringKey, ConcurrentFirstReadsShareOneRecord) {
    // Sized in advance so that each thread writes its own element; the vector never grows and
    // needs no lock.
    std::vector<const ResourceRecords::StringKeyRecord*> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &localizable::inbox_title_tipLinked.record(); });
    // All threads must be joined before their results are read, both to have every slot filled and
    // to avoid a data race.
    for (auto& thread : threads) thread.join();
    for (const auto* record : seen) EXPECT_EQ(record, seen.front());
}

// A given locale changes the digits and leaves the text alone: "ar" turns 5 into an Arabic digit
// inside the German sentence. With nullopt the region's own locale formats it.
TEST_F(StringKeyTest, UsingFormatsTheSessionTextWithTheGivenOrTheRegionsLocale) {
    const auto& record = localizable::inbox_title_nMoreUser.record();
    EXPECT_EQ(using_(record, Foundation::Locale("ar"), {5}), std::string("und ") + arabicFive + " weitere");
    // Germany's own locale writes 1 as "1".
    EXPECT_EQ(using_(record, std::nullopt, {5}), "und 5 weitere");
    // Formatting runs also without arguments.
    EXPECT_EQ(using_(localizable::comment_isEdited_label, std::nullopt), "bearbeitet 100%");
}

TEST_F(StringKeyTest, UsingDefaultsToEnglishDigitsWhereTheRegionsLocaleWritesOthers) {
    FixtureBundle arabic;
    arabic.table("ar", {{"inbox_title_nMoreUser", "و%ld آخرون"}});
    Testing::ScopedResourcesBundle resources(arabic.bundle());
    // When this scope ends the region becomes Region::default_(), not the de set by the test
    // class, so it has to last until the end of the test.
    ScopedSessionRegion saudi(Region::sa);
    const auto& record = localizable::inbox_title_nMoreUser.record();
    EXPECT_EQ(using_(record, std::nullopt, {5}), "و5 آخرون");
    // The accessor without languages formats with the application locale (English here).
    EXPECT_EQ(localizable::inbox_title_nMoreUser(5), "و5 آخرون");
    // The record's table and bundle are not read.
    const ResourceRecords::StringKeyRecord elsewhere(record.key(), "Elsewhere", nullptr, {}, "comment");
    // The second record shares only the key; its table name matches nothing and its bundle is
    // null. Equal results show that using_() looks the text up by key alone.
    EXPECT_EQ(using_(elsewhere, std::nullopt, {5}), using_(record, std::nullopt, {5}));
}

} // namespace
} // namespace TesselResources::Tests
