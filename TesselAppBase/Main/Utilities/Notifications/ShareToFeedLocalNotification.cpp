#include "TesselAppBase/Main/Utilities/Notifications/ShareToFeedLocalNotification.hpp"

#include "TesselAppBase/Main/Utilities/LocalNotificationIdentifier.hpp"
#include "TesselResources/Main/R.hpp"

namespace TesselAppBase {

std::string ShareToFeedLocalNotification::identifier() const {
    return std::string(LocalNotificationIdentifier(LocalNotificationIdentifier::shareToFeed).rawValue());
}

std::string ShareToFeedLocalNotification::body() const {
    return TesselResources::R::string::localizable::photo_comment_shared_on_feed();
}

} // namespace TesselAppBase
