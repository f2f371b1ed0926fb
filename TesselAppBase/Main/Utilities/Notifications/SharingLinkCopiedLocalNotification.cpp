#include "TesselAppBase/Main/Utilities/Notifications/SharingLinkCopiedLocalNotification.hpp"

#include "TesselAppBase/Main/Utilities/LocalNotificationIdentifier.hpp"
#include "TesselResources/Main/R.hpp"

namespace TesselAppBase {

std::string SharingLinkCopiedLocalNotification::identifier() const {
    return std::string(LocalNotificationIdentifier(LocalNotificationIdentifier::sharingLinkCopied).rawValue());
}

std::string SharingLinkCopiedLocalNotification::body() const {
    return TesselResources::R::string::localizable::sharing_notification_linkCopied();
}

} // namespace TesselAppBase
