#include "TesselAppBase/Main/Utilities/Notifications/SharingImageSavedLocalNotification.hpp"

#include "TesselAppBase/Main/Utilities/LocalNotificationIdentifier.hpp"
#include "TesselResources/Main/R.hpp"

namespace TesselAppBase {

std::string SharingImageSavedLocalNotification::identifier() const {
    return std::string(LocalNotificationIdentifier(LocalNotificationIdentifier::sharingImageSaved).rawValue());
}

std::string SharingImageSavedLocalNotification::body() const {
    return TesselResources::R::string::localizable::sharing_notification_imageSaved();
}

} // namespace TesselAppBase
