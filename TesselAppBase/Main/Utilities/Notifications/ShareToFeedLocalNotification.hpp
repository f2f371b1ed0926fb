#pragma once

#include "TesselAppBase/Main/Utilities/Notifications/FieldlessLocalNotification.hpp"

#include <string>

namespace TesselAppBase {

// Tells that a photo comment was shared on the feed. Identifier "shareToFeed".
class ShareToFeedLocalNotification final
    : public FieldlessLocalNotification<ShareToFeedLocalNotification, LocalNotificationIdentifier::shareToFeed> {
public:
    ShareToFeedLocalNotification() = default;

    // The text of "photo_comment_shared_on_feed", looked up again on every read.
    std::string body() const override;
};

} // namespace TesselAppBase
