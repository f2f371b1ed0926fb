/*
 * Fixes the text and the value type of every key the user preference store uses. Some keys go
 * through makeLegacyUserDefaultsKey() and carry the long prefix, others are bare names. The texts
 * are a storage format: changing one, or moving a key from one form to the other, leaves the
 * values of existing installations behind under the old text, and they then read as missing.
 */
#include "TesselAppBase/Main/Session/UserDefaultsKey+UserData.hpp"

namespace TesselAppBase::UserDefaults::Key {

// Losing this text costs more than a default: UserDataStore::guid() would find nothing and give
// the installation a new identifier.
const Keystash::UserDefaults::Key<std::string>& guid() {
    static const Keystash::UserDefaults::Key<std::string> key = makeLegacyUserDefaultsKey<std::string>("guid");
    return key;
}

const Keystash::UserDefaults::Key<bool>& hasSeenFeedOnboardingFollowNudge() {
    static const Keystash::UserDefaults::Key<bool> key("KTHasSeenFeedOnboardingFollowNudge");
    return key;
}

// The stored text says "has_show" where the accessor says "hasShown". The stored text is what
// finds the value, so it has to keep this spelling, as does the reminder's key below.
const Keystash::UserDefaults::Key<bool>& hasShownKitovaIdPicker() {
    static const Keystash::UserDefaults::Key<bool> key = makeLegacyUserDefaultsKey<bool>("has_show_kitova_id_picker");
    return key;
}

const Keystash::UserDefaults::Key<bool>& hasShownKitovaIdReminder() {
    static const Keystash::UserDefaults::Key<bool> key = makeLegacyUserDefaultsKey<bool>("has_show_kitova_id_reminder");
    return key;
}

const Keystash::UserDefaults::Key<bool>& hasShownIdentityProvider() {
    static const Keystash::UserDefaults::Key<bool> key = makeLegacyUserDefaultsKey<bool>("has_shown_identity_provider");
    return key;
}

const Keystash::UserDefaults::Key<bool>& hasShownStepPhotoReorderInstructions() {
    static const Keystash::UserDefaults::Key<bool> key = makeLegacyUserDefaultsKey<bool>("has_shown_step_photo_reorder_instructions");
    return key;
}

const Keystash::UserDefaults::Key<bool>& hasSwipedBetweenRecipesInCollections() {
    static const Keystash::UserDefaults::Key<bool> key = makeLegacyUserDefaultsKey<bool>("has_swiped_between_recipes_in_collections");
    return key;
}

// Snake case alone does not mark a legacy key. This text is passed without the prefix, so it is
// stored exactly as written and holds no dots.
const Keystash::UserDefaults::Key<bool>& hasDismissedLocationPrePermissionIntercept() {
    static const Keystash::UserDefaults::Key<bool> key("has_dismissed_location_pre_permission_intercept");
    return key;
}

const Keystash::UserDefaults::Key<Foundation::Date>& lastReviewRequested() {
    static const Keystash::UserDefaults::Key<Foundation::Date> key("last_review_requested");
    return key;
}

const Keystash::UserDefaults::Key<Foundation::Date>& lastShownKitovaIdIntro() {
    static const Keystash::UserDefaults::Key<Foundation::Date> key = makeLegacyUserDefaultsKey<Foundation::Date>("last_shown_kitova_id_intro");
    return key;
}

const Keystash::UserDefaults::Key<Foundation::Date>& lastShownLocationPrePermissionIntercept() {
    static const Keystash::UserDefaults::Key<Foundation::Date> key("last_shown_location_pre_permission_intercept");
    return key;
}

const Keystash::UserDefaults::Key<Foundation::Date>& lastShownPremiumReferralOnboarding() {
    static const Keystash::UserDefaults::Key<Foundation::Date> key("KTLastShownPremiumReferralOnboarding");
    return key;
}

// Stored as "com.mealmoot.ios.user_defaults.last_visit"; the visit count below has the same
// prefix.
const Keystash::UserDefaults::Key<Foundation::Date>& lastVisit() {
    static const Keystash::UserDefaults::Key<Foundation::Date> key = makeLegacyUserDefaultsKey<Foundation::Date>("last_visit");
    return key;
}

const Keystash::UserDefaults::Key<std::int64_t>& numberOfVisitDates() {
    static const Keystash::UserDefaults::Key<std::int64_t> key = makeLegacyUserDefaultsKey<std::int64_t>("number_of_visit_dates");
    return key;
}

// Ends in "Id", as the region's key does, while the accessors end in "ID"; key texts are
// case-sensitive, so the difference matters.
const Keystash::UserDefaults::Key<std::int64_t>& providerID() {
    static const Keystash::UserDefaults::Key<std::int64_t> key("providerId");
    return key;
}

const Keystash::UserDefaults::Key<std::string>& regionID() {
    static const Keystash::UserDefaults::Key<std::string> key("regionId");
    return key;
}

const Keystash::UserDefaults::Key<bool>& isUserUnregistered() {
    static const Keystash::UserDefaults::Key<bool> key("KTIsUserUnregistered");
    return key;
}

// Snake case here, unlike the provider's and region's keys, so the text cannot be worked out from
// its neighbours.
const Keystash::UserDefaults::Key<std::int64_t>& userID() {
    static const Keystash::UserDefaults::Key<std::int64_t> key("user_id");
    return key;
}

// The text is also the name of the launch argument that supplies the value, so whatever starts the
// app with "-KTAccessTokenForTesting" must change together with it.
const Keystash::UserDefaults::Key<std::string>& accessTokenForTesting() {
    static const Keystash::UserDefaults::Key<std::string> key("KTAccessTokenForTesting");
    return key;
}

} // namespace TesselAppBase::UserDefaults::Key
