#pragma once

#include "Platform/Foundation/Coding/CodingAccess.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "TesselAppBase/Main/Utilities/EncodableUserNotification.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/RemoteNotification.hpp"

#include <string>

namespace TesselAppBase {

// Tells that a comment written in the quick action of a comment push failed to send. Its JSON form
// is {"commentNotification": <the comment's coded form>, "shouldShowInForeground": <boolean>};
// decoding needs both keys with values of those kinds.
class CommentFailedLocalNotification final : public EncodableUserNotification<CommentFailedLocalNotification> {
public:
    CommentFailedLocalNotification(RemoteNotification::Comment commentNotification, bool shouldShowInForeground)
        : commentNotification_(std::move(commentNotification)), shouldShowInForeground_(shouldShowInForeground) {}

    // The comment of the push the comment was written from.
    const RemoteNotification::Comment& commentNotification() const { return commentNotification_; }

    // "commentFailed"
    std::string identifier() const override;
    // The text of "notificationCenter_quickAction_cookingLogComment_failedToSend_title", looked up
    // again on every read.
    std::string body() const override;
    bool shouldShowInForeground() const override { return shouldShowInForeground_; }
    bool shouldRemainInNotificationCenter() const override { return true; }

private:
    friend struct Foundation::CodingAccess;
    CommentFailedLocalNotification() = default;

    RemoteNotification::Comment commentNotification_ = Foundation::CodingAccess::make<RemoteNotification::Comment>();
    bool shouldShowInForeground_ = false;

public:
    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("commentNotification", &CommentFailedLocalNotification::commentNotification_),
        Foundation::key("shouldShowInForeground", &CommentFailedLocalNotification::shouldShowInForeground_));
};

} // namespace TesselAppBase
