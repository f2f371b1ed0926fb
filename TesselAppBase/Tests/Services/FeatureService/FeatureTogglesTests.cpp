/*
 * Pins the remote and local toggles to their keys, titles, order and defaults, and checks how both
 * behave through the interface they share. The tests are plain lookups without fakes or setup:
 * they walk allCases() where a rule must hold for every toggle and name single cases where a value
 * is fixed. Adding or removing a toggle means updating the expected counts, and moving one can
 * break the checks on first, last and indexed cases.
 */
#include "TesselAppBase/Main/Services/FeatureService/LocalFeature.hpp"
#include "TesselAppBase/Main/Services/FeatureService/RemoteFeature.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_set>

namespace {

using TesselAppBase::FeatureToggable;
using TesselAppBase::LocalFeature;
using TesselAppBase::RemoteFeature;

TEST(RemoteFeatureTest, ParsesOnlyTheExactKey) {
    EXPECT_EQ(RemoteFeature::fromRawValue("premium_perks_release"), RemoteFeature::premiumPerksRelease);
    // Keys that differ from their case names.
    EXPECT_EQ(RemoteFeature::fromRawValue("fresh_chat_support"), RemoteFeature::freshchatSupport);
    EXPECT_EQ(RemoteFeature::fromRawValue("search_feedback_form"), RemoteFeature::searchResultsFeedback);
    EXPECT_EQ(RemoteFeature::fromRawValue("seen_feed_items_network_feed"), RemoteFeature::trackSeenFeedItemsInNetworkFeed);
    EXPECT_EQ(RemoteFeature::fromRawValue("comment_on_cooksnaps_in_network_feed_test"),
              RemoteFeature::commentOnCooksnapsInNetworkFeed);

    // Near misses that must give no toggle: wrong capitals, a trailing space, an empty text, a
    // case name in place of its key, and a spelling that lacks the underscore inside "fresh_chat".
    // Parsing neither trims nor folds case.
    for (const char* text : {"Premium_Perks_Release", "premium_perks_release ", "", "premiumPerksRelease",
                             "freshchat_support"})
        EXPECT_EQ(RemoteFeature::fromRawValue(text), std::nullopt) << '"' << text << '"';
}

// Walks the table once and collects keys, titles and toggles in sets, whose sizes are then
// compared with the number of cases. One duplicate key among the 36 would leave 35 entries and
// fail the test.
TEST(RemoteFeatureTest, TableIntegrity) {
    const auto cases = RemoteFeature::allCases();
    ASSERT_EQ(cases.size(), 36u);
    EXPECT_EQ(cases.front(), RemoteFeature::allFiltersPS);
    EXPECT_EQ(cases.back(), RemoteFeature::visualGuideCopyVariant2);

    std::set<std::string> keys;
    std::set<std::string> titles;
    // Needs a hash and an equality for RemoteFeature. The size check proves that equality keeps
    // the cases apart, not that their hashes differ.
    std::unordered_set<RemoteFeature> hashed;
    std::size_t navigationChanges = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const RemoteFeature feature = cases[i];
        // The enumerator's number must equal its position in allCases(), so allFiltersPS is 0 and
        // visualGuideCopyVariant2 is 35.
        EXPECT_EQ(static_cast<std::size_t>(static_cast<RemoteFeature::Case>(feature)), i);
        EXPECT_EQ(feature.name(), feature.rawValue());
        // Goes from case to key and back, which two cases sharing a key could not both pass.
        EXPECT_EQ(RemoteFeature::fromRawValue(feature.rawValue()), feature);
        EXPECT_FALSE(feature.adminToolDescription().empty());
        keys.insert(std::string(feature.rawValue()));
        titles.insert(feature.adminToolDescription());
        hashed.insert(feature);
        if (feature.requiresNavigationChange()) ++navigationChanges;
    }
    EXPECT_EQ(keys.size(), cases.size());
    EXPECT_EQ(titles.size(), cases.size());
    EXPECT_EQ(hashed.size(), cases.size());
    // A bare count does not say which toggles carry the flag, so the checks at the end name one
    // that does and one that does not.
    EXPECT_EQ(navigationChanges, 11u);

    EXPECT_EQ(RemoteFeature(RemoteFeature::challengeVisibility).adminToolDescription(),
              "Challenges & redesigned create tab");
    EXPECT_EQ(RemoteFeature(RemoteFeature::premiumPerksRelease).adminToolDescription(), "Premium Tab (Premium Perks)");
    EXPECT_EQ(RemoteFeature(RemoteFeature::recipePsRecommendations).adminToolDescription(), "PS Recipe Recommendations");
    EXPECT_TRUE(RemoteFeature(RemoteFeature::snowplow).requiresNavigationChange());
    EXPECT_FALSE(RemoteFeature(RemoteFeature::premiumReferralV2).requiresNavigationChange());
}

// Tries every toggle in every region. The default is on for just two pairs, premiumPerksRelease
// and premiumReferralV2 in region id; the same two are off elsewhere, and the other toggles are
// off there too.
TEST(RemoteFeatureTest, RegionalDefaultsAreOnOnlyForTwoTogglesInIndonesia) {
    for (RemoteFeature feature : RemoteFeature::allCases()) {
        const bool onInID =
            feature == RemoteFeature::premiumPerksRelease || feature == RemoteFeature::premiumReferralV2;
        for (Core::Region region : Core::Region::allCases()) {
            const bool expected = onInID && region == Core::Region::id;
            EXPECT_EQ(feature.defaultValue(region), expected) << feature.rawValue() << " in " << region.rawValue();
        }
    }
}

TEST(LocalFeatureTest, CasesParsingAndProviders) {
    const auto cases = LocalFeature::allCases();
    ASSERT_EQ(cases.size(), 3u);
    EXPECT_EQ(cases[0], LocalFeature::highlightingQuery);
    EXPECT_EQ(cases[1], LocalFeature::commentsEmptyState);
    EXPECT_EQ(cases[2], LocalFeature::searchBarEmptyHistory);
    for (LocalFeature feature : cases) {
        EXPECT_FALSE(feature.requiresNavigationChange());
        // Local toggles are parsed by name(), so going from name to case and back must return the
        // same toggle.
        EXPECT_EQ(LocalFeature::fromRawValue(feature.name()), feature);
    }
    // The match is case-sensitive, and the snake-case spelling used by remote keys is not accepted
    // for local names.
    EXPECT_EQ(LocalFeature::fromRawValue("HighlightingQuery"), std::nullopt);
    EXPECT_EQ(LocalFeature::fromRawValue("highlighting_query"), std::nullopt);

    EXPECT_EQ(LocalFeature(LocalFeature::commentsEmptyState).adminToolDescription(),
              "Empty state for comments on Recipe viewer");
    EXPECT_EQ(LocalFeature(LocalFeature::searchBarEmptyHistory).adminToolDescription(),
              "No action on search bar without search history");

    // Local toggles depend on the provider and not on the region. highlightingQuery is on except
    // for mena and iran, commentsEmptyState is off for every provider and searchBarEmptyHistory is
    // on for every provider.
    for (Core::Provider provider : Core::Provider::allCases()) {
        const bool blocked = provider == Core::Provider::mena || provider == Core::Provider::iran;
        EXPECT_EQ(LocalFeature(LocalFeature::highlightingQuery).enabledFor(provider), !blocked);
        EXPECT_FALSE(LocalFeature(LocalFeature::commentsEmptyState).enabledFor(provider));
        EXPECT_TRUE(LocalFeature(LocalFeature::searchBarEmptyHistory).enabledFor(provider));
    }
}

// A toggle of the host's own: its title is its name.
class HostToggle final : public FeatureToggable {
public:
    // adminToolDescription() is not overridden here, so the interface's own version answers, and
    // that one returns the name.
    std::string name() const override { return "hostToggle"; }
    bool requiresNavigationChange() const override { return true; }
};

TEST(FeatureToggableTest, AdminToolDescriptionDependsOnTheConformingType) {
    EXPECT_EQ(HostToggle().adminToolDescription(), "hostToggle");
    // Through the interface, the enumerations still give their table titles, not their names.
    const RemoteFeature remote = RemoteFeature::freshchatSupport;
    const LocalFeature local = LocalFeature::highlightingQuery;
    // Calling through base references shows that the override is found by virtual dispatch. The
    // title "Freshchat Support" differs from the name "fresh_chat_support", so falling back to the
    // name would be noticed.
    const FeatureToggable& asRemote = remote;
    const FeatureToggable& asLocal = local;
    EXPECT_EQ(asRemote.adminToolDescription(), "Freshchat Support");
    EXPECT_EQ(asRemote.name(), "fresh_chat_support");
    EXPECT_EQ(asLocal.adminToolDescription(), "Highlighting Query");
}

} // namespace
