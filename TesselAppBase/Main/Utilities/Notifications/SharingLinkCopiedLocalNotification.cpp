/*
 * Gives the notification about a copied sharing link its body, taken from the localizable string
 * resources.
 */
#include "TesselAppBase/Main/Utilities/Notifications/SharingLinkCopiedLocalNotification.hpp"

#include "TesselResources/Main/R.hpp"

namespace TesselAppBase {

std::string SharingLinkCopiedLocalNotification::body() const {
    return TesselResources::R::string::localizable::sharing_notification_linkCopied();
}

} // namespace TesselAppBase
