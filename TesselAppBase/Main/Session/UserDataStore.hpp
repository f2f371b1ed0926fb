/*
 * Declares a store that offers the same preferences in two ways: as plain values through the
 * virtual methods of UserDataStoreProtocol, and as Keystash wrappers through the projected
 * accessors, which the protocol does not have. Both ways use the same private wrappers, so a value
 * set through one is what the other reads. Code that holds the store by its protocol sees the
 * values alone and needs this concrete type to reset or observe a preference.
 */
#pragma once

#include "Keystash/Sources/Keystash/UserDefault.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"
#include "TesselAppBase/Main/Session/UserDataStoreProtocol.hpp"

#include <memory>

namespace TesselAppBase {

// The user preference store over one user defaults suite. It keeps no values of its own, so two
// stores over one suite agree at once. The projected preferences give reset() and, for the bare
// keys only (legacy keys hold dots), addObserver().
class UserDataStore final : public UserDataStoreProtocol {
public:
    // Shares ownership of the suite, which therefore lives at least as long as the store. Nothing
    // is read or written at construction, not even the guid.
    explicit UserDataStore(std::shared_ptr<Foundation::UserDefaults> userDefaults);

    // Gives a reference to the store's own pointer; copy the pointer if the suite has to outlive
    // the store.
    const std::shared_ptr<Foundation::UserDefaults>& userDefaults() const { return userDefaults_; }

    // The stored text under the guid key; without one, a new upper-case UUID text stored and returned.
    std::string guid() override;

    // The flags read false until one is stored, so a caller cannot tell "never set" from "set to
    // false" here.
    bool hasSeenFeedOnboardingFollowNudge() const override;
    void setHasSeenFeedOnboardingFollowNudge(bool value) override;
    bool hasShownKitovaIdPicker() const override;
    void setHasShownKitovaIdPicker(bool value) override;
    bool hasShownKitovaIdReminder() const override;
    void setHasShownKitovaIdReminder(bool value) override;
    bool hasShownIdentityProvider() const override;
    void setHasShownIdentityProvider(bool value) override;
    bool hasShownStepPhotoReorderInstructions() const override;
    void setHasShownStepPhotoReorderInstructions(bool value) override;
    bool hasSwipedBetweenRecipesInCollections() const override;
    void setHasSwipedBetweenRecipesInCollections(bool value) override;
    bool hasDismissedLocationPrePermissionIntercept() const override;
    void setHasDismissedLocationPrePermissionIntercept(bool value) override;
    // The dates have no default: a prompt that was never recorded gives an empty optional, not
    // some early date, and callers must handle that case before working out how much time has
    // passed.
    std::optional<Foundation::Date> lastReviewRequested() const override;
    void setLastReviewRequested(std::optional<Foundation::Date> value) override;
    std::optional<Foundation::Date> lastShownKitovaIdIntro() const override;
    void setLastShownKitovaIdIntro(std::optional<Foundation::Date> value) override;
    std::optional<Foundation::Date> lastShownLocationPrePermissionIntercept() const override;
    void setLastShownLocationPrePermissionIntercept(std::optional<Foundation::Date> value) override;
    std::optional<Foundation::Date> lastShownPremiumReferralOnboarding() const override;
    void setLastShownPremiumReferralOnboarding(std::optional<Foundation::Date> value) override;
    std::optional<Foundation::Date> lastVisit() const override;
    void setLastVisit(std::optional<Foundation::Date> value) override;
    std::int64_t numberOfVisitDates() const override;
    void setNumberOfVisitDates(std::int64_t value) override;
    // Optional, so that a missing identifier can be told from a stored 0; the same holds for
    // userID().
    std::optional<std::int64_t> providerID() const override;
    void setProviderID(std::optional<std::int64_t> value) override;
    std::optional<std::string> regionID() const override;
    void setRegionID(std::optional<std::string> value) override;
    bool isUserUnregistered() const override;
    void setIsUserUnregistered(bool value) override;
    std::optional<std::int64_t> userID() const override;
    void setUserID(std::optional<std::int64_t> value) override;

    // Has no setter and no projected accessor, so this class offers no way to change, reset or
    // observe it.
    std::optional<std::string> accessTokenForTesting() const override;

    // The projected accessors return references into the store, valid only while it lives. This
    // one has the bare key "KTHasSeenFeedOnboardingFollowNudge" and so can be observed.
    const Keystash::UserDefault<bool>& projectedHasSeenFeedOnboardingFollowNudge() const { return hasSeenFeedOnboardingFollowNudge_; }
    // This flag and the next four, up to the swipe between recipes, have legacy keys, so reset()
    // works on them but addObserver() does not.
    const Keystash::UserDefault<bool>& projectedHasShownKitovaIdPicker() const { return hasShownKitovaIdPicker_; }
    const Keystash::UserDefault<bool>& projectedHasShownKitovaIdReminder() const { return hasShownKitovaIdReminder_; }
    const Keystash::UserDefault<bool>& projectedHasShownIdentityProvider() const { return hasShownIdentityProvider_; }
    const Keystash::UserDefault<bool>& projectedHasShownStepPhotoReorderInstructions() const { return hasShownStepPhotoReorderInstructions_; }
    const Keystash::UserDefault<bool>& projectedHasSwipedBetweenRecipesInCollections() const { return hasSwipedBetweenRecipesInCollections_; }
    // A bare key in spite of its snake-case text, so it can be observed.
    const Keystash::UserDefault<bool>& projectedHasDismissedLocationPrePermissionIntercept() const { return hasDismissedLocationPrePermissionIntercept_; }
    // Of the five dates, this one, the location intercept and the premium referral have bare keys
    // and can be observed; the Kitova ID intro and the last visit have legacy keys and cannot.
    const Keystash::UserDefault<std::optional<Foundation::Date>>& projectedLastReviewRequested() const { return lastReviewRequested_; }
    const Keystash::UserDefault<std::optional<Foundation::Date>>& projectedLastShownKitovaIdIntro() const { return lastShownKitovaIdIntro_; }
    const Keystash::UserDefault<std::optional<Foundation::Date>>& projectedLastShownLocationPrePermissionIntercept() const { return lastShownLocationPrePermissionIntercept_; }
    const Keystash::UserDefault<std::optional<Foundation::Date>>& projectedLastShownPremiumReferralOnboarding() const { return lastShownPremiumReferralOnboarding_; }
    const Keystash::UserDefault<std::optional<Foundation::Date>>& projectedLastVisit() const { return lastVisit_; }
    // Legacy key, so a change of the count cannot be observed.
    const Keystash::UserDefault<std::int64_t>& projectedNumberOfVisitDates() const { return numberOfVisitDates_; }
    // From here on the keys are bare: the provider, the region, the unregistered flag and the user
    // can all be observed.
    const Keystash::UserDefault<std::optional<std::int64_t>>& projectedProviderID() const { return providerID_; }
    const Keystash::UserDefault<std::optional<std::string>>& projectedRegionID() const { return regionID_; }
    const Keystash::UserDefault<bool>& projectedIsUserUnregistered() const { return isUserUnregistered_; }
    const Keystash::UserDefault<std::optional<std::int64_t>>& projectedUserID() const { return userID_; }

private:
    // Must stay declared before the wrappers. Members are initialized in the order of declaration,
    // not of the constructor's list, and the wrappers are built from this pointer.
    std::shared_ptr<Foundation::UserDefaults> userDefaults_;
    Keystash::UserDefault<bool> hasSeenFeedOnboardingFollowNudge_;
    Keystash::UserDefault<bool> hasShownKitovaIdPicker_;
    Keystash::UserDefault<bool> hasShownKitovaIdReminder_;
    Keystash::UserDefault<bool> hasShownIdentityProvider_;
    Keystash::UserDefault<bool> hasShownStepPhotoReorderInstructions_;
    Keystash::UserDefault<bool> hasSwipedBetweenRecipesInCollections_;
    Keystash::UserDefault<bool> hasDismissedLocationPrePermissionIntercept_;
    // The wrapper's type is optional although the key's type is a plain Date: the key describes
    // what is stored, the wrapper what a read can give.
    Keystash::UserDefault<std::optional<Foundation::Date>> lastReviewRequested_;
    Keystash::UserDefault<std::optional<Foundation::Date>> lastShownKitovaIdIntro_;
    Keystash::UserDefault<std::optional<Foundation::Date>> lastShownLocationPrePermissionIntercept_;
    Keystash::UserDefault<std::optional<Foundation::Date>> lastShownPremiumReferralOnboarding_;
    Keystash::UserDefault<std::optional<Foundation::Date>> lastVisit_;
    // Not optional, unlike the other numbers, because a missing count means the same as 0.
    Keystash::UserDefault<std::int64_t> numberOfVisitDates_;
    Keystash::UserDefault<std::optional<std::int64_t>> providerID_;
    Keystash::UserDefault<std::optional<std::string>> regionID_;
    Keystash::UserDefault<bool> isUserUnregistered_;
    Keystash::UserDefault<std::optional<std::int64_t>> userID_;
};

} // namespace TesselAppBase
