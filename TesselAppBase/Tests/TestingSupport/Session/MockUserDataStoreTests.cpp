/*
 * Checks that the user data double is plain memory: it starts with false flags, absent optionals,
 * a zero count and an empty guid, and then gives back what was written. Values go in through the
 * protocol or, for the guid and the testing token, through the mock itself, and are read back
 * through the protocol. No write may touch another value, and no state may pass from one instance
 * to the next.
 */
#include "TesselAppBase/TestingSupport/Session/MockUserDataStore.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using TesselAppBase::MockUserDataStore;
using TesselAppBase::UserDataStoreProtocol;

TEST(MockUserDataStoreTest, StartsEmptyAndNeverMakesAnIdentifier) {
    MockUserDataStore mock;
    UserDataStoreProtocol& store = mock;
    EXPECT_EQ(store.guid(), "");
    // Read a second time because a store that creates its identifier on demand could answer
    // differently once the first read had filled it in.
    EXPECT_EQ(store.guid(), "");
    EXPECT_FALSE(store.hasSeenFeedOnboardingFollowNudge());
    EXPECT_FALSE(store.hasShownKitovaIdPicker());
    EXPECT_FALSE(store.hasShownKitovaIdReminder());
    EXPECT_FALSE(store.hasShownIdentityProvider());
    EXPECT_FALSE(store.hasShownStepPhotoReorderInstructions());
    EXPECT_FALSE(store.hasSwipedBetweenRecipesInCollections());
    EXPECT_FALSE(store.hasDismissedLocationPrePermissionIntercept());
    EXPECT_FALSE(store.isUserUnregistered());
    EXPECT_EQ(store.lastReviewRequested(), std::nullopt);
    EXPECT_EQ(store.lastShownKitovaIdIntro(), std::nullopt);
    EXPECT_EQ(store.lastShownLocationPrePermissionIntercept(), std::nullopt);
    EXPECT_EQ(store.lastShownPremiumReferralOnboarding(), std::nullopt);
    EXPECT_EQ(store.lastVisit(), std::nullopt);
    EXPECT_EQ(store.numberOfVisitDates(), 0);
    EXPECT_EQ(store.providerID(), std::nullopt);
    EXPECT_EQ(store.regionID(), std::nullopt);
    EXPECT_EQ(store.userID(), std::nullopt);
    EXPECT_EQ(store.accessTokenForTesting(), std::nullopt);

    mock.setGuid("installation");
    mock.setAccessTokenForTesting("token");
    EXPECT_EQ(store.guid(), "installation");
    EXPECT_EQ(store.accessTokenForTesting(), "token");
}

TEST(MockUserDataStoreTest, EachWriteChangesOnlyItsOwnValue) {
    auto mock = std::make_shared<MockUserDataStore>();
    UserDataStoreProtocol& store = *mock;
    const auto date = Foundation::Date::fromTimeIntervalSince1970(1000);

    store.setUserID(7);
    EXPECT_EQ(mock->userID(), 7);
    // Storing or lacking a user ID must not flip this flag; the double derives nothing from other
    // values.
    EXPECT_FALSE(store.isUserUnregistered());
    EXPECT_EQ(store.providerID(), std::nullopt);
    EXPECT_EQ(store.regionID(), std::nullopt);

    store.setLastVisit(date);
    EXPECT_EQ(store.lastVisit(), date);
    // A visit date was stored, yet the count stays 0, as the two are kept apart.
    EXPECT_EQ(store.numberOfVisitDates(), 0);
    EXPECT_EQ(store.lastReviewRequested(), std::nullopt);

    store.setNumberOfVisitDates(-3);
    // The negative count comes back as written, so the setter neither clamps nor rejects.
    EXPECT_EQ(store.numberOfVisitDates(), -3);

    // The empty text is a value, not absence; writing absent clears.
    store.setRegionID(std::string());
    // Comparing with an engaged optional matters: an empty string and nullopt are unequal, so
    // turning one into the other would fail here.
    EXPECT_EQ(store.regionID(), std::optional<std::string>(""));
    store.setRegionID(std::nullopt);
    store.setUserID(std::nullopt);
    store.setLastVisit(std::nullopt);
    EXPECT_EQ(store.regionID(), std::nullopt);
    EXPECT_EQ(store.userID(), std::nullopt);
    EXPECT_EQ(store.lastVisit(), std::nullopt);

    store.setHasShownKitovaIdReminder(true);
    EXPECT_TRUE(store.hasShownKitovaIdReminder());
    EXPECT_FALSE(store.hasShownKitovaIdPicker());

    // A new double does not share the earlier one's values.
    MockUserDataStore fresh;
    EXPECT_FALSE(fresh.hasShownKitovaIdReminder());
    EXPECT_EQ(fresh.numberOfVisitDates(), 0);
}

} // namespace
