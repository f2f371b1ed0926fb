/*
 * Gives the notification about an image saved for WhatsApp its body, taken from the localizable
 * string resources.
 */
#include "TesselAppBase/Main/Utilities/Notifications/SharingImageSavedForWhatsAppLocalNotification.hpp"

#include "TesselResources/Main/R.hpp"

namespace TesselAppBase {

std::string SharingImageSavedForWhatsAppLocalNotification::body() const {
    return TesselResources::R::string::localizable::sharing_notification_imageSavedForWhatsApp();
}

} // namespace TesselAppBase
