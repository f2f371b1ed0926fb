/*
 * Converts in both directions between notification values and platform requests. Outward, a
 * value's body and encoded fields become a request's content; inward, a user info dictionary and
 * an identifier become a value again. The identifier alone picks the type on the way back, and the
 * user info supplies that type's fields. A dictionary that cannot be turned into JSON, or JSON
 * that does not fit the picked local type, ends in null.
 */
#include "TesselAppBase/Main/Utilities/UserNotificationMapper.hpp"

#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/UserNotifications/UNMutableNotificationContent.hpp"
#include "TesselAppBase/Main/Utilities/LocalNotificationIdentifier.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/BookmarkStatusChangedLocalNotification.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/CommentFailedLocalNotification.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/RemoteNotification.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/ShareToFeedLocalNotification.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/SharingImageSavedForWhatsAppLocalNotification.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/SharingImageSavedLocalNotification.hpp"
#include "TesselAppBase/Main/Utilities/Notifications/SharingLinkCopiedLocalNotification.hpp"

namespace TesselAppBase {

namespace {

// Turns a failed decode into null, so each local case below can return its result directly. Other
// exceptions than Base::Error pass through to the caller.
template <class T>
std::shared_ptr<const UserNotification> decoded(const Foundation::Data& json) {
    try {
        return std::make_shared<const T>(Foundation::JSONDecoder().decode<T>(json));
    } catch (const Base::Error&) {
        return nullptr;
    }
}

} // namespace

std::shared_ptr<UserNotifications::UNNotificationRequest> UserNotificationMapper::notificationRequest(
    const UserNotification& notification) {
    UserNotifications::UNMutableNotificationContent content;
    content.setBody(notification.body());
    // A value that cannot be encoded still yields a request with its identifier and body; just the
    // fields needed to rebuild the value are left out.
    if (auto userInfo = notification.encoded()) content.setUserInfo(std::move(*userInfo));
    return std::make_shared<UserNotifications::UNNotificationRequest>(notification.identifier(), content, nullptr);
}

std::shared_ptr<const UserNotification> UserNotificationMapper::notification(const Foundation::AnyDictionary& userInfo,
                                                                             std::string_view identifier) {
    // Every identifier, a push's included, needs a user info with a JSON form.
    Foundation::Data json;
    try {
        // The bytes feed whichever local type is picked below. For a push they act as a check
        // alone, since RemoteNotification reads the dictionary itself.
        json = Foundation::JSONSerialization::data(Foundation::AnyValue(userInfo),
                                                   Foundation::JSONSerialization::fragmentsAllowedForWriting);
    } catch (const Base::Error&) {
        return nullptr;
    }

    const auto local = LocalNotificationIdentifier::fromRawValue(identifier);
    if (!local) {
        auto remote = RemoteNotification::notification(userInfo);
        if (!remote) return nullptr;
        return std::make_shared<const RemoteNotification>(std::move(*remote));
    }
    // With no default label, a compiler that checks enum coverage can point out a newly added
    // identifier that has no case here. The return after the switch covers a value that matches no
    // case.
    switch (*local) {
    case LocalNotificationIdentifier::commentFailed:
        return decoded<CommentFailedLocalNotification>(json);
    case LocalNotificationIdentifier::shareToFeed:
        return decoded<ShareToFeedLocalNotification>(json);
    case LocalNotificationIdentifier::sharingLinkCopied:
        return decoded<SharingLinkCopiedLocalNotification>(json);
    case LocalNotificationIdentifier::sharingImageSaved:
        return decoded<SharingImageSavedLocalNotification>(json);
    case LocalNotificationIdentifier::sharingImageSavedForWhatsApp:
        return decoded<SharingImageSavedForWhatsAppLocalNotification>(json);
    case LocalNotificationIdentifier::bookmarkStatusChanged:
        return decoded<BookmarkStatusChangedLocalNotification>(json);
    }
    return nullptr;
}

} // namespace TesselAppBase
