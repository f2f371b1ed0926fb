#pragma once

#include "Platform/Foundation/CodingAccess.hpp"
#include "Platform/Foundation/CodingKeys.hpp"
#include "TesselAppBase/Main/Utilities/EncodableUserNotification.hpp"

#include <string>

namespace TesselAppBase {

// Tells that a photo comment was shared on the feed.
// It has no fields: every value is alike, it encodes as the empty object and decodes from
// anything.
class ShareToFeedLocalNotification final : public EncodableUserNotification<ShareToFeedLocalNotification> {
public:
    ShareToFeedLocalNotification() = default;

    // "shareToFeed"
    std::string identifier() const override;
    // The text of "photo_comment_shared_on_feed", looked up again on every read.
    std::string body() const override;
    bool shouldShowInForeground() const override { return true; }
    bool shouldRemainInNotificationCenter() const override { return false; }

    static constexpr auto codingKeys = Foundation::codingKeys();
};

} // namespace TesselAppBase
