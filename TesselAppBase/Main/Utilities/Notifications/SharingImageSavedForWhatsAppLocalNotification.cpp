#include "TesselAppBase/Main/Utilities/Notifications/SharingImageSavedForWhatsAppLocalNotification.hpp"

#include "TesselAppBase/Main/Utilities/LocalNotificationIdentifier.hpp"
#include "TesselResources/Main/R.hpp"

namespace TesselAppBase {

std::string SharingImageSavedForWhatsAppLocalNotification::identifier() const {
    return std::string(LocalNotificationIdentifier(LocalNotificationIdentifier::sharingImageSavedForWhatsApp).rawValue());
}

std::string SharingImageSavedForWhatsAppLocalNotification::body() const {
    return TesselResources::R::string::localizable::sharing_notification_imageSavedForWhatsApp();
}

} // namespace TesselAppBase
