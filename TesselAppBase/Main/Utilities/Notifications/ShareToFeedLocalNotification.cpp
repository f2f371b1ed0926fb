/*
 * Gives the feed-sharing notification its body, taken from the localizable string resources and
 * stored nowhere.
 */
#include "TesselAppBase/Main/Utilities/Notifications/ShareToFeedLocalNotification.hpp"

#include "TesselResources/Main/R.hpp"

namespace TesselAppBase {

std::string ShareToFeedLocalNotification::body() const {
    return TesselResources::R::string::localizable::photo_comment_shared_on_feed();
}

} // namespace TesselAppBase
