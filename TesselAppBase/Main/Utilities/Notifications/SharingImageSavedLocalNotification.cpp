/*
 * Gives the notification about a saved sharing image its body, taken from the localizable string
 * resources.
 */
#include "TesselAppBase/Main/Utilities/Notifications/SharingImageSavedLocalNotification.hpp"

#include "TesselResources/Main/R.hpp"

namespace TesselAppBase {

std::string SharingImageSavedLocalNotification::body() const {
    return TesselResources::R::string::localizable::sharing_notification_imageSaved();
}

} // namespace TesselAppBase
