#pragma once

#include "Keystash/Sources/Keystash/UserDefaults/Key.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace TesselAppBase {

// The prefix of the keys the app used before keys became bare names.
inline constexpr std::string_view legacyUserDefaultsKeyPrefix = "com.mealmoot.ios.user_defaults.";

// A key written as the legacy prefix followed by the value: "guid" gives
// "com.mealmoot.ios.user_defaults.guid". Legacy keys hold dots, so they cannot be observed.
template <class T = void>
Keystash::UserDefaults::Key<T> makeLegacyUserDefaultsKey(std::string_view legacyValue) {
    std::string text;
    text.reserve(legacyUserDefaultsKeyPrefix.size() + legacyValue.size());
    text.append(legacyUserDefaultsKeyPrefix).append(legacyValue);
    return Keystash::UserDefaults::Key<T>(text);
}

} // namespace TesselAppBase

// The keys of the user preference store, each made once on first use.
namespace TesselAppBase::UserDefaults::Key {

const Keystash::UserDefaults::Key<std::string>& guid();
const Keystash::UserDefaults::Key<bool>& hasSeenFeedOnboardingFollowNudge();
const Keystash::UserDefaults::Key<bool>& hasShownKitovaIdPicker();
const Keystash::UserDefaults::Key<bool>& hasShownKitovaIdReminder();
const Keystash::UserDefaults::Key<bool>& hasShownIdentityProvider();
const Keystash::UserDefaults::Key<bool>& hasShownStepPhotoReorderInstructions();
const Keystash::UserDefaults::Key<bool>& hasSwipedBetweenRecipesInCollections();
const Keystash::UserDefaults::Key<bool>& hasDismissedLocationPrePermissionIntercept();
const Keystash::UserDefaults::Key<Foundation::Date>& lastReviewRequested();
const Keystash::UserDefaults::Key<Foundation::Date>& lastShownKitovaIdIntro();
const Keystash::UserDefaults::Key<Foundation::Date>& lastShownLocationPrePermissionIntercept();
const Keystash::UserDefaults::Key<Foundation::Date>& lastShownPremiumReferralOnboarding();
const Keystash::UserDefaults::Key<Foundation::Date>& lastVisit();
const Keystash::UserDefaults::Key<std::int64_t>& numberOfVisitDates();
const Keystash::UserDefaults::Key<std::int64_t>& providerID();
const Keystash::UserDefaults::Key<std::string>& regionID();
const Keystash::UserDefaults::Key<bool>& isUserUnregistered();
const Keystash::UserDefaults::Key<std::int64_t>& userID();
const Keystash::UserDefaults::Key<std::string>& accessTokenForTesting();

} // namespace TesselAppBase::UserDefaults::Key
