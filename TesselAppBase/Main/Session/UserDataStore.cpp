/*
 * Carries the user preferences between typed accessors and one user defaults suite. The
 * constructor ties a wrapper to a key and the suite for nearly every preference, and the getters
 * and setters just forward to their wrapper. Two values go around the wrappers: guid() works on
 * the suite itself because its fallback is generated rather than fixed, and
 * accessTokenForTesting() reads its key directly and has no setter. No setter touches a second
 * preference, so code that changes related ones must set each of them.
 */
#include "TesselAppBase/Main/Session/UserDataStore.hpp"

#include "Frameworks/Core/Main/Utilities/UserDefaultsTypedKeys.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/X.hpp"
#include "Platform/Foundation/Values/UUID.hpp"
#include "TesselAppBase/Main/Session/UserDefaultsKey+UserData.hpp"

#include <utility>

namespace TesselAppBase {

namespace Key = UserDefaults::Key;

// The parameter is moved from in the first initializer, so the wrappers must be given the member
// userDefaults_; passing the parameter would hand them a null pointer. Flags fall back to false
// and the visit count to 0. The dates, the two numeric identifiers and the region are given no
// default, and their optional types let a missing value show as empty. A new preference needs its
// key, its member in the header and an initializer here, in the order of the members.
UserDataStore::UserDataStore(std::shared_ptr<Foundation::UserDefaults> userDefaults)
    : userDefaults_(std::move(userDefaults)),
      hasSeenFeedOnboardingFollowNudge_(Key::hasSeenFeedOnboardingFollowNudge(), userDefaults_, false),
      hasShownKitovaIdPicker_(Key::hasShownKitovaIdPicker(), userDefaults_, false),
      hasShownKitovaIdReminder_(Key::hasShownKitovaIdReminder(), userDefaults_, false),
      hasShownIdentityProvider_(Key::hasShownIdentityProvider(), userDefaults_, false),
      hasShownStepPhotoReorderInstructions_(Key::hasShownStepPhotoReorderInstructions(), userDefaults_, false),
      hasSwipedBetweenRecipesInCollections_(Key::hasSwipedBetweenRecipesInCollections(), userDefaults_, false),
      hasDismissedLocationPrePermissionIntercept_(Key::hasDismissedLocationPrePermissionIntercept(), userDefaults_, false),
      lastReviewRequested_(Key::lastReviewRequested(), userDefaults_),
      lastShownKitovaIdIntro_(Key::lastShownKitovaIdIntro(), userDefaults_),
      lastShownLocationPrePermissionIntercept_(Key::lastShownLocationPrePermissionIntercept(), userDefaults_),
      lastShownPremiumReferralOnboarding_(Key::lastShownPremiumReferralOnboarding(), userDefaults_),
      lastVisit_(Key::lastVisit(), userDefaults_),
      numberOfVisitDates_(Key::numberOfVisitDates(), userDefaults_, std::int64_t{0}),
      providerID_(Key::providerID(), userDefaults_),
      regionID_(Key::regionID(), userDefaults_),
      isUserUnregistered_(Key::isUserUnregistered(), userDefaults_, false),
      userID_(Key::userID(), userDefaults_) {}

// Not const, unlike the other getters, because the first read may write. The identifier lasts as
// long as the suite's contents: once those are erased, as happens when the UI-testing suite is
// made afresh, the next call makes a different one.
std::string UserDataStore::guid() {
    // A stored text is returned as it stands, without a check that it has the form of a UUID.
    if (std::optional<std::string> stored = Core::string(*userDefaults_, Key::guid())) return std::move(*stored);
    std::string made = Foundation::UUID().uuidString();
    // The text is copied into the property-list value, not moved, because it is still needed for
    // the return below.
    Core::set(*userDefaults_, Foundation::PropertyListValue(made), Key::guid());
    return made;
}

bool UserDataStore::hasSeenFeedOnboardingFollowNudge() const { return hasSeenFeedOnboardingFollowNudge_.wrappedValue(); }

void UserDataStore::setHasSeenFeedOnboardingFollowNudge(bool value) { hasSeenFeedOnboardingFollowNudge_.setWrappedValue(std::move(value)); }

bool UserDataStore::hasShownKitovaIdPicker() const { return hasShownKitovaIdPicker_.wrappedValue(); }

void UserDataStore::setHasShownKitovaIdPicker(bool value) { hasShownKitovaIdPicker_.setWrappedValue(std::move(value)); }

bool UserDataStore::hasShownKitovaIdReminder() const { return hasShownKitovaIdReminder_.wrappedValue(); }

void UserDataStore::setHasShownKitovaIdReminder(bool value) { hasShownKitovaIdReminder_.setWrappedValue(std::move(value)); }

bool UserDataStore::hasShownIdentityProvider() const { return hasShownIdentityProvider_.wrappedValue(); }

void UserDataStore::setHasShownIdentityProvider(bool value) { hasShownIdentityProvider_.setWrappedValue(std::move(value)); }

bool UserDataStore::hasShownStepPhotoReorderInstructions() const { return hasShownStepPhotoReorderInstructions_.wrappedValue(); }

void UserDataStore::setHasShownStepPhotoReorderInstructions(bool value) { hasShownStepPhotoReorderInstructions_.setWrappedValue(std::move(value)); }

bool UserDataStore::hasSwipedBetweenRecipesInCollections() const { return hasSwipedBetweenRecipesInCollections_.wrappedValue(); }

void UserDataStore::setHasSwipedBetweenRecipesInCollections(bool value) { hasSwipedBetweenRecipesInCollections_.setWrappedValue(std::move(value)); }

bool UserDataStore::hasDismissedLocationPrePermissionIntercept() const { return hasDismissedLocationPrePermissionIntercept_.wrappedValue(); }

void UserDataStore::setHasDismissedLocationPrePermissionIntercept(bool value) { hasDismissedLocationPrePermissionIntercept_.setWrappedValue(std::move(value)); }

std::optional<Foundation::Date> UserDataStore::lastReviewRequested() const { return lastReviewRequested_.wrappedValue(); }

// An empty optional is handed to the wrapper like any other value; nothing here filters it out or
// puts the current date in its place.
void UserDataStore::setLastReviewRequested(std::optional<Foundation::Date> value) { lastReviewRequested_.setWrappedValue(std::move(value)); }

std::optional<Foundation::Date> UserDataStore::lastShownKitovaIdIntro() const { return lastShownKitovaIdIntro_.wrappedValue(); }

void UserDataStore::setLastShownKitovaIdIntro(std::optional<Foundation::Date> value) { lastShownKitovaIdIntro_.setWrappedValue(std::move(value)); }

std::optional<Foundation::Date> UserDataStore::lastShownLocationPrePermissionIntercept() const { return lastShownLocationPrePermissionIntercept_.wrappedValue(); }

void UserDataStore::setLastShownLocationPrePermissionIntercept(std::optional<Foundation::Date> value) { lastShownLocationPrePermissionIntercept_.setWrappedValue(std::move(value)); }

std::optional<Foundation::Date> UserDataStore::lastShownPremiumReferralOnboarding() const { return lastShownPremiumReferralOnboarding_.wrappedValue(); }

void UserDataStore::setLastShownPremiumReferralOnboarding(std::optional<Foundation::Date> value) { lastShownPremiumReferralOnboarding_.setWrappedValue(std::move(value)); }

std::optional<Foundation::Date> UserDataStore::lastVisit() const { return lastVisit_.wrappedValue(); }

void UserDataStore::setLastVisit(std::optional<Foundation::Date> value) { lastVisit_.setWrappedValue(std::move(value)); }

std::int64_t UserDataStore::numberOfVisitDates() const { return numberOfVisitDates_.wrappedValue(); }

// Replaces the count and does not add to it. To count one more visit date the caller reads the
// value, say 2, and sets 3; deciding whether a visit falls on a new date is also left to the
// caller, and lastVisit has to be set separately.
void UserDataStore::setNumberOfVisitDates(std::int64_t value) { numberOfVisitDates_.setWrappedValue(std::move(value)); }

std::optional<std::int64_t> UserDataStore::providerID() const { return providerID_.wrappedValue(); }

void UserDataStore::setProviderID(std::optional<std::int64_t> value) { providerID_.setWrappedValue(std::move(value)); }

std::optional<std::string> UserDataStore::regionID() const { return regionID_.wrappedValue(); }

// The move spares a copy of the text where the wrapper can take it over; in the setters for flags
// and numbers it is no different from a copy.
void UserDataStore::setRegionID(std::optional<std::string> value) { regionID_.setWrappedValue(std::move(value)); }

bool UserDataStore::isUserUnregistered() const { return isUserUnregistered_.wrappedValue(); }

// Leaves userID, providerID and regionID as they were, so a change of session has to update those
// through their own setters.
void UserDataStore::setIsUserUnregistered(bool value) { isUserUnregistered_.setWrappedValue(std::move(value)); }

std::optional<std::int64_t> UserDataStore::userID() const { return userID_.wrappedValue(); }

void UserDataStore::setUserID(std::optional<std::int64_t> value) { userID_.setWrappedValue(std::move(value)); }

// Empty when the key is missing. A launch argument pair such as "-KTAccessTokenForTesting abc"
// lands in the argument domain of the user defaults, and this then gives "abc" without anything
// having been stored.
std::optional<std::string> UserDataStore::accessTokenForTesting() const {
    return Keystash::x(userDefaults_).object(Key::accessTokenForTesting());
}

} // namespace TesselAppBase
