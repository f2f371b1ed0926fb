/*
 * Chooses the text once, in the constructor, and takes the identifier from the shared table of
 * local notification kinds.
 */
#include "TesselAppBase/Main/Utilities/Notifications/BookmarkStatusChangedLocalNotification.hpp"

#include "TesselAppBase/Main/Utilities/LocalNotificationIdentifier.hpp"
#include "TesselResources/Main/R.hpp"

namespace TesselAppBase {

BookmarkStatusChangedLocalNotification::BookmarkStatusChangedLocalNotification(bool isBookmarked)
    : body_(isBookmarked ? TesselResources::R::string::localizable::saved_notification_addedToSaved()
                         : TesselResources::R::string::localizable::saved_alertAction_removeFromSaved()) {}

std::string BookmarkStatusChangedLocalNotification::identifier() const {
    // Saving and removing give the same identifier, so only the body tells the two apart.
    return std::string(LocalNotificationIdentifier(LocalNotificationIdentifier::bookmarkStatusChanged).rawValue());
}

} // namespace TesselAppBase
