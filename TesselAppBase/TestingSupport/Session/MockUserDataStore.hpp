/*
 * Gives tests a user data store made of one private field per setting, each with a getter and a
 * setter that do nothing else. No two fields are linked, so a test must write each value its
 * scenario needs, in whatever order suits it. A fresh mock describes a user with no history: flags
 * false, dates and numeric IDs absent, visit count zero.
 */
#pragma once

#include "TesselAppBase/Main/Session/UserDataStoreProtocol.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace TesselAppBase {

// The user's flags, dates and identifiers held in memory: what is written reads back unchanged,
// nothing is recorded or persisted. `guid` and `accessTokenForTesting`, which the protocol only
// reads, can be set too. Every member may be overridden.
class MockUserDataStore : public UserDataStoreProtocol {
public:
    MockUserDataStore();
    // As the only virtual function without an inline body, the destructor decides, under the
    // Itanium C++ ABI, that the vtable is emitted with the .cpp file.
    ~MockUserDataStore() override;

    // Never makes an identifier: empty until a test sets one.
    std::string guid() override { return guid_; }
    // Takes the string by value and moves it in, so a temporary is not copied.
    virtual void setGuid(std::string guid) { guid_ = std::move(guid); }

    // The flags are plain values, not latches: writing false after true clears one again, so a
    // single mock can go through several scenarios.
    bool hasSeenFeedOnboardingFollowNudge() const override { return hasSeenFeedOnboardingFollowNudge_; }
    void setHasSeenFeedOnboardingFollowNudge(bool value) override { hasSeenFeedOnboardingFollowNudge_ = value; }
    bool hasShownKitovaIdPicker() const override { return hasShownKitovaIdPicker_; }
    void setHasShownKitovaIdPicker(bool value) override { hasShownKitovaIdPicker_ = value; }
    bool hasShownKitovaIdReminder() const override { return hasShownKitovaIdReminder_; }
    void setHasShownKitovaIdReminder(bool value) override { hasShownKitovaIdReminder_ = value; }
    bool hasShownIdentityProvider() const override { return hasShownIdentityProvider_; }
    void setHasShownIdentityProvider(bool value) override { hasShownIdentityProvider_ = value; }
    bool hasShownStepPhotoReorderInstructions() const override { return hasShownStepPhotoReorderInstructions_; }
    void setHasShownStepPhotoReorderInstructions(bool value) override { hasShownStepPhotoReorderInstructions_ = value; }
    bool hasSwipedBetweenRecipesInCollections() const override { return hasSwipedBetweenRecipesInCollections_; }
    void setHasSwipedBetweenRecipesInCollections(bool value) override { hasSwipedBetweenRecipesInCollections_ = value; }
    // Separate from the date on which the intercept was last shown. Setting either leaves the
    // other alone, so a scenario that needs both writes both.
    bool hasDismissedLocationPrePermissionIntercept() const override {
        return hasDismissedLocationPrePermissionIntercept_;
    }
    void setHasDismissedLocationPrePermissionIntercept(bool value) override {
        hasDismissedLocationPrePermissionIntercept_ = value;
    }

    // Dates are stored without comparing them with a clock or with the previous value: an earlier
    // date replaces a later one, and std::nullopt clears the date.
    std::optional<Foundation::Date> lastReviewRequested() const override { return lastReviewRequested_; }
    void setLastReviewRequested(std::optional<Foundation::Date> value) override { lastReviewRequested_ = value; }
    std::optional<Foundation::Date> lastShownKitovaIdIntro() const override { return lastShownKitovaIdIntro_; }
    void setLastShownKitovaIdIntro(std::optional<Foundation::Date> value) override { lastShownKitovaIdIntro_ = value; }
    std::optional<Foundation::Date> lastShownLocationPrePermissionIntercept() const override {
        return lastShownLocationPrePermissionIntercept_;
    }
    void setLastShownLocationPrePermissionIntercept(std::optional<Foundation::Date> value) override {
        lastShownLocationPrePermissionIntercept_ = value;
    }
    std::optional<Foundation::Date> lastShownPremiumReferralOnboarding() const override {
        return lastShownPremiumReferralOnboarding_;
    }
    void setLastShownPremiumReferralOnboarding(std::optional<Foundation::Date> value) override {
        lastShownPremiumReferralOnboarding_ = value;
    }
    std::optional<Foundation::Date> lastVisit() const override { return lastVisit_; }
    // Leaves the number of visit dates untouched: after three calls with different days, that
    // count is still 0 unless the test sets it.
    void setLastVisit(std::optional<Foundation::Date> value) override { lastVisit_ = value; }

    std::int64_t numberOfVisitDates() const override { return numberOfVisitDates_; }
    // Accepts the whole signed range without a check, so -1 reads back as -1.
    void setNumberOfVisitDates(std::int64_t value) override { numberOfVisitDates_ = value; }
    // Absent and 0 are different answers: an optional holding 0 still has a value.
    std::optional<std::int64_t> providerID() const override { return providerID_; }
    void setProviderID(std::optional<std::int64_t> value) override { providerID_ = value; }
    // Returns a copy, so text already read stays valid after the region is changed.
    std::optional<std::string> regionID() const override { return regionID_; }
    void setRegionID(std::optional<std::string> value) override { regionID_ = std::move(value); }
    bool isUserUnregistered() const override { return isUserUnregistered_; }
    // Does not clear the user ID. A test can hold both an unregistered user and the ID 42, and
    // must clear the ID itself if the scenario calls for that.
    void setIsUserUnregistered(bool value) override { isUserUnregistered_ = value; }
    std::optional<std::int64_t> userID() const override { return userID_; }
    void setUserID(std::optional<std::int64_t> value) override { userID_ = value; }

    std::optional<std::string> accessTokenForTesting() const override { return accessTokenForTesting_; }
    // Passing std::nullopt takes the token away again.
    virtual void setAccessTokenForTesting(std::optional<std::string> value) { accessTokenForTesting_ = std::move(value); }

private:
    std::string guid_;
    // These initializers are what make the flags false. The constructor is defaulted in the .cpp
    // file and so counts as user-provided, which means that no zeroing happens first.
    bool hasSeenFeedOnboardingFollowNudge_ = false;
    bool hasShownKitovaIdPicker_ = false;
    bool hasShownKitovaIdReminder_ = false;
    bool hasShownIdentityProvider_ = false;
    bool hasShownStepPhotoReorderInstructions_ = false;
    bool hasSwipedBetweenRecipesInCollections_ = false;
    bool hasDismissedLocationPrePermissionIntercept_ = false;
    // An optional starts empty by itself, so these fields need no initializer.
    std::optional<Foundation::Date> lastReviewRequested_;
    std::optional<Foundation::Date> lastShownKitovaIdIntro_;
    std::optional<Foundation::Date> lastShownLocationPrePermissionIntercept_;
    std::optional<Foundation::Date> lastShownPremiumReferralOnboarding_;
    std::optional<Foundation::Date> lastVisit_;
    std::int64_t numberOfVisitDates_ = 0;
    std::optional<std::int64_t> providerID_;
    std::optional<std::string> regionID_;
    bool isUserUnregistered_ = false;
    std::optional<std::int64_t> userID_;
    std::optional<std::string> accessTokenForTesting_;
};

} // namespace TesselAppBase
