/*
 * Checks the preference store against the raw suite beneath it: which key each value uses, in what
 * form it is stored and what a missing or wrongly typed value reads as. The fixture opens one
 * suite and puts a store on top, so a test can write through one and read through the other.
 * Several tests also build a second store on the same suite to show that values live in the suite
 * and not in the store object. Observation is covered last, since it depends on the form of the
 * key.
 */
#include "TesselAppBase/Main/Session/UserDataStore.hpp"

#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"
#include "TesselAppBase/Main/Session/UserDefaultsKey+UserData.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace TesselAppBase {
namespace {

namespace Key = UserDefaults::Key;

class UserDataStoreTest : public testing::Test {
protected:
    // The stored values of the suite, as a file would hold them.
    Foundation::UserDefaults::Dictionary stored() const {
        // A suite without values may have no domain, which is read here as an empty dictionary.
        return defaults->persistentDomain(defaults->domainName()).value_or(Foundation::UserDefaults::Dictionary{});
    }

    // Declared first, so it is in place before the suite below is opened and is destroyed after
    // it.
    Foundation::Testing::ScopedUserDefaults scopedDefaults;
    std::shared_ptr<Foundation::UserDefaults> defaults = Foundation::UserDefaults::fromSuiteName("user-data-tests");
    UserDataStore store{defaults};
};

// The literals are spelled out because they name values already stored: with a changed literal,
// the store would no longer find what was saved under the old one.
TEST(UserDataStoreKeys, EachKeyHasItsLiteralInItsForm) {
    constexpr std::string_view prefix = "com.mealmoot.ios.user_defaults.";
    // The "legacy:" mark belongs to this table alone and stands for the long prefix. It is not
    // part of a stored key.
    const std::vector<std::pair<std::string, std::string>> keys = {
        {Key::guid().rawValue, "legacy:guid"},
        {Key::hasSeenFeedOnboardingFollowNudge().rawValue, "KTHasSeenFeedOnboardingFollowNudge"},
        {Key::hasShownKitovaIdPicker().rawValue, "legacy:has_show_kitova_id_picker"},
        {Key::hasShownKitovaIdReminder().rawValue, "legacy:has_show_kitova_id_reminder"},
        {Key::hasShownIdentityProvider().rawValue, "legacy:has_shown_identity_provider"},
        {Key::hasShownStepPhotoReorderInstructions().rawValue, "legacy:has_shown_step_photo_reorder_instructions"},
        {Key::hasSwipedBetweenRecipesInCollections().rawValue, "legacy:has_swiped_between_recipes_in_collections"},
        {Key::hasDismissedLocationPrePermissionIntercept().rawValue, "has_dismissed_location_pre_permission_intercept"},
        {Key::lastReviewRequested().rawValue, "last_review_requested"},
        {Key::lastShownKitovaIdIntro().rawValue, "legacy:last_shown_kitova_id_intro"},
        {Key::lastShownLocationPrePermissionIntercept().rawValue, "last_shown_location_pre_permission_intercept"},
        {Key::lastShownPremiumReferralOnboarding().rawValue, "KTLastShownPremiumReferralOnboarding"},
        {Key::lastVisit().rawValue, "legacy:last_visit"},
        {Key::numberOfVisitDates().rawValue, "legacy:number_of_visit_dates"},
        {Key::providerID().rawValue, "providerId"},
        {Key::regionID().rawValue, "regionId"},
        {Key::isUserUnregistered().rawValue, "KTIsUserUnregistered"},
        {Key::userID().rawValue, "user_id"},
        {Key::accessTokenForTesting().rawValue, "KTAccessTokenForTesting"},
    };
    // Guards against a row being dropped by accident. The number has to grow with the table.
    ASSERT_EQ(keys.size(), 19u);
    std::set<std::string> distinct;
    for (const auto& [raw, expected] : keys) {
        const bool legacy = expected.starts_with("legacy:");
        // Seven is the length of "legacy:". The row "legacy:guid" gives the literal "guid" and the
        // expected key "com.mealmoot.ios.user_defaults.guid", while "providerId" is compared as it
        // stands.
        const std::string literal = legacy ? expected.substr(7) : expected;
        EXPECT_EQ(raw, legacy ? std::string(prefix) + literal : literal);
        // Only legacy keys hold dots, so exactly the bare ones can be observed.
        EXPECT_EQ(raw.find('.') != std::string::npos, legacy) << raw;
        distinct.insert(raw);
    }
    // A shared key would make two values overwrite each other, and the set would then be smaller
    // than the table.
    EXPECT_EQ(distinct.size(), keys.size());
    // Comparing addresses shows that repeated calls return the same key object.
    EXPECT_EQ(&Key::guid(), &Key::guid());
    EXPECT_EQ(makeLegacyUserDefaultsKey("x").rawValue, "com.mealmoot.ios.user_defaults.x");
}

// Flags read as false, the counter as zero and the others as no value. The installation identifier
// is left out because reading it creates an entry, which would break the last check.
TEST_F(UserDataStoreTest, AnEmptySuiteReadsTheDefaultsAndGainsNoEntries) {
    EXPECT_FALSE(store.hasSeenFeedOnboardingFollowNudge());
    EXPECT_FALSE(store.hasShownKitovaIdPicker());
    EXPECT_FALSE(store.hasShownKitovaIdReminder());
    EXPECT_FALSE(store.hasShownIdentityProvider());
    EXPECT_FALSE(store.hasShownStepPhotoReorderInstructions());
    EXPECT_FALSE(store.hasSwipedBetweenRecipesInCollections());
    EXPECT_FALSE(store.hasDismissedLocationPrePermissionIntercept());
    EXPECT_FALSE(store.isUserUnregistered());
    EXPECT_EQ(store.numberOfVisitDates(), 0);
    EXPECT_EQ(store.lastReviewRequested(), std::nullopt);
    EXPECT_EQ(store.lastShownKitovaIdIntro(), std::nullopt);
    EXPECT_EQ(store.lastShownLocationPrePermissionIntercept(), std::nullopt);
    EXPECT_EQ(store.lastShownPremiumReferralOnboarding(), std::nullopt);
    EXPECT_EQ(store.lastVisit(), std::nullopt);
    EXPECT_EQ(store.providerID(), std::nullopt);
    EXPECT_EQ(store.regionID(), std::nullopt);
    EXPECT_EQ(store.userID(), std::nullopt);
    EXPECT_EQ(store.accessTokenForTesting(), std::nullopt);
    EXPECT_TRUE(stored().empty());
}

TEST_F(UserDataStoreTest, TheInstallationIdentifierIsMadeOnceUnderTheLegacyKey) {
    const std::string first = store.guid();
    // The form is 8-4-4-4-12 characters with hyphens at 8, 13, 18 and 23: 32 digits and 4 hyphens
    // make 36. Letters must be upper case.
    ASSERT_EQ(first.size(), 36u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) EXPECT_EQ(first[i], '-');
        else EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(first[i])) || (first[i] >= 'A' && first[i] <= 'F'))
            << first;
    }
    EXPECT_EQ(defaults->string("com.mealmoot.ios.user_defaults.guid"), first);
    EXPECT_EQ(store.guid(), first);
    // A new store on the same suite finds the same identifier, so it was saved at the first read.
    EXPECT_EQ(UserDataStore(defaults).guid(), first);

    // With the entry gone the same store makes a new identifier, so it does not keep the old one
    // in memory.
    defaults->removeObject(Key::guid().rawValue);
    const std::string second = store.guid();
    EXPECT_NE(second, first);
    EXPECT_EQ(second.size(), 36u);

    // Text that is already there is returned as it is, neither checked for its form nor replaced.
    defaults->set(Foundation::PropertyListValue("not-an-identifier"), Key::guid().rawValue);
    EXPECT_EQ(store.guid(), "not-an-identifier");
    EXPECT_EQ(defaults->string(Key::guid().rawValue), "not-an-identifier");
}

TEST_F(UserDataStoreTest, ValuesGoUnderTheirKeysInTheirStoredForms) {
    store.setHasShownKitovaIdPicker(true);
    EXPECT_EQ(defaults->object("com.mealmoot.ios.user_defaults.has_show_kitova_id_picker"),
              Foundation::PropertyListValue(true));
    // The bare name stays empty: a legacy value is written under the prefixed key alone.
    EXPECT_EQ(defaults->object("has_show_kitova_id_picker"), std::nullopt);

    store.setProviderID(42);
    EXPECT_EQ(defaults->object("providerId"), Foundation::PropertyListValue(std::int64_t{42}));
    // Setting no value removes the entry instead of storing a placeholder.
    store.setProviderID(std::nullopt);
    EXPECT_EQ(defaults->object("providerId"), std::nullopt);

    // The quarter second shows that fractions survive. It is exact in binary, so the dates can be
    // compared for equality.
    const Foundation::Date visit = Foundation::Date::fromTimeIntervalSince1970(1700000000.25);
    store.setLastVisit(visit);
    EXPECT_EQ(store.lastVisit(), visit);
    EXPECT_EQ(defaults->object(Key::lastVisit().rawValue), Foundation::PropertyListValue(visit));

    // Text is not converted to a flag, so "yes" reads as the default, false.
    defaults->set(Foundation::PropertyListValue("yes"), "KTIsUserUnregistered");
    EXPECT_FALSE(store.isUserUnregistered());

    // What one store writes, the other sees at once, because both read the suite on each call.
    UserDataStore other(defaults);
    other.setNumberOfVisitDates(3);
    other.setUserID(11);
    EXPECT_EQ(store.numberOfVisitDates(), 3);
    EXPECT_EQ(store.userID(), 11);

    // Reset deletes the entry, so the other store falls back to the default of zero.
    store.projectedNumberOfVisitDates().reset();
    EXPECT_EQ(defaults->object(Key::numberOfVisitDates().rawValue), std::nullopt);
    EXPECT_EQ(other.numberOfVisitDates(), 0);
}

TEST_F(UserDataStoreTest, TheTestingTokenIsReadOnlyAsText) {
    defaults->set(Foundation::PropertyListValue("abc"), "KTAccessTokenForTesting");
    EXPECT_EQ(store.accessTokenForTesting(), "abc");
    // A number is not turned into "5" but reads as no token at all.
    defaults->set(Foundation::PropertyListValue(std::int64_t{5}), "KTAccessTokenForTesting");
    EXPECT_EQ(store.accessTokenForTesting(), std::nullopt);
}

TEST_F(UserDataStoreTest, OnlyBareKeysCanBeObserved) {
    using Change = Keystash::UserDefaults::Change<std::optional<std::string>>;
    std::vector<std::optional<std::string>> seen;
    // Set before observing, so "fr" has to arrive as the initial value and not as an update.
    store.setRegionID("fr");
    const auto observation = store.projectedRegionID().addObserver([&](const Change& change) {
        // Each change is expected to match one of the two kinds, which gives one entry per change.
        if (const auto* initial = change.as<Change::Initial>()) seen.push_back(initial->value);
        if (const auto* update = change.as<Change::Update>()) seen.push_back(update->value);
    });
    store.setRegionID("es");
    // Removing the value is reported too, as an update without a value.
    store.setRegionID(std::nullopt);
    EXPECT_EQ(seen, (std::vector<std::optional<std::string>>{"fr", "es", std::nullopt}));

    // A programming error, caught in debug builds.
    Base::Testing::AssertionRecorder assertions;
    // The recorder has to exist before this call to catch its assertion. The key of the last visit
    // carries the dotted prefix, so observing it is refused.
    const auto refused = store.projectedLastVisit().addObserver([](const auto&) {});
#ifndef NDEBUG
    ASSERT_EQ(assertions.messages().size(), 1u);
    EXPECT_NE(assertions.messages()[0].find("com.mealmoot.ios.user_defaults.last_visit"), std::string::npos);
#else
    // Assertions are compiled out when NDEBUG is defined, so no message is expected.
    EXPECT_TRUE(assertions.messages().empty());
#endif
}

} // namespace
} // namespace TesselAppBase
