/*
 * Supplies the identifier from the shared table and the text from the localized resources.
 */
#include "TesselAppBase/Main/Utilities/Notifications/CommentFailedLocalNotification.hpp"

#include "TesselAppBase/Main/Utilities/LocalNotificationIdentifier.hpp"
#include "TesselResources/Main/R.hpp"

namespace TesselAppBase {

std::string CommentFailedLocalNotification::identifier() const {
    return std::string(LocalNotificationIdentifier(LocalNotificationIdentifier::commentFailed).rawValue());
}

std::string CommentFailedLocalNotification::body() const {
    namespace localizable = TesselResources::R::string::localizable;
    // The text is not part of the JSON form, so a decoded value takes it from the resources as
    // they are when it is read.
    return localizable::notificationCenter_quickAction_cookingLogComment_failedToSend_title();
}

} // namespace TesselAppBase
