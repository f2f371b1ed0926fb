#pragma once

#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace TesselAppBase {

// The installation's non-secret user state: its identifier, one-time prompt flags, prompt dates, the
// visit count and the non-secret part of the session. Shared by reference (std::shared_ptr); every
// read and write goes straight to the user defaults behind it.
class UserDataStoreProtocol {
public:
    virtual ~UserDataStoreProtocol() = default;
    UserDataStoreProtocol(const UserDataStoreProtocol&) = delete;
    UserDataStoreProtocol& operator=(const UserDataStoreProtocol&) = delete;

    // The installation identifier, made and kept at the first read.
    virtual std::string guid() = 0;

    virtual bool hasSeenFeedOnboardingFollowNudge() const = 0;
    virtual void setHasSeenFeedOnboardingFollowNudge(bool value) = 0;
    virtual bool hasShownKitovaIdPicker() const = 0;
    virtual void setHasShownKitovaIdPicker(bool value) = 0;
    virtual bool hasShownKitovaIdReminder() const = 0;
    virtual void setHasShownKitovaIdReminder(bool value) = 0;
    virtual bool hasShownIdentityProvider() const = 0;
    virtual void setHasShownIdentityProvider(bool value) = 0;
    virtual bool hasShownStepPhotoReorderInstructions() const = 0;
    virtual void setHasShownStepPhotoReorderInstructions(bool value) = 0;
    virtual bool hasSwipedBetweenRecipesInCollections() const = 0;
    virtual void setHasSwipedBetweenRecipesInCollections(bool value) = 0;
    virtual bool hasDismissedLocationPrePermissionIntercept() const = 0;
    virtual void setHasDismissedLocationPrePermissionIntercept(bool value) = 0;
    virtual std::optional<Foundation::Date> lastReviewRequested() const = 0;
    virtual void setLastReviewRequested(std::optional<Foundation::Date> value) = 0;
    virtual std::optional<Foundation::Date> lastShownKitovaIdIntro() const = 0;
    virtual void setLastShownKitovaIdIntro(std::optional<Foundation::Date> value) = 0;
    virtual std::optional<Foundation::Date> lastShownLocationPrePermissionIntercept() const = 0;
    virtual void setLastShownLocationPrePermissionIntercept(std::optional<Foundation::Date> value) = 0;
    virtual std::optional<Foundation::Date> lastShownPremiumReferralOnboarding() const = 0;
    virtual void setLastShownPremiumReferralOnboarding(std::optional<Foundation::Date> value) = 0;
    virtual std::optional<Foundation::Date> lastVisit() const = 0;
    virtual void setLastVisit(std::optional<Foundation::Date> value) = 0;
    virtual std::int64_t numberOfVisitDates() const = 0;
    virtual void setNumberOfVisitDates(std::int64_t value) = 0;
    virtual std::optional<std::int64_t> providerID() const = 0;
    virtual void setProviderID(std::optional<std::int64_t> value) = 0;
    virtual std::optional<std::string> regionID() const = 0;
    virtual void setRegionID(std::optional<std::string> value) = 0;
    virtual bool isUserUnregistered() const = 0;
    virtual void setIsUserUnregistered(bool value) = 0;
    virtual std::optional<std::int64_t> userID() const = 0;
    virtual void setUserID(std::optional<std::int64_t> value) = 0;

    // Supplied from outside the app (a launch argument under UI tests); never written here.
    virtual std::optional<std::string> accessTokenForTesting() const = 0;

protected:
    UserDataStoreProtocol() = default;
};

} // namespace TesselAppBase
