#pragma once

#include "Platform/Foundation/Values/AnyDictionary.hpp"
#include "Platform/UserNotifications/UNNotificationRequest.hpp"
#include "TesselAppBase/Main/Utilities/UserNotification.hpp"

#include <memory>
#include <string_view>

namespace TesselAppBase {

// Between notification values and the platform's notification requests. Keeps no state.
struct UserNotificationMapper {
    UserNotificationMapper() = default;

    // A request to deliver at once: the notification's identifier, its body and its encoded()
    // user info (empty when it gives none); nothing else is set. Not for a RemoteNotification,
    // whose encoded() stops the process.
    static std::shared_ptr<UserNotifications::UNNotificationRequest> notificationRequest(
        const UserNotification& notification);

    // The value a delivered request carries: for a local identifier, that kind decoded from the
    // user info; for any other identifier, the push parsed from it. Absent when the user info has
    // no JSON form or does not decode; nothing is recorded.
    static std::shared_ptr<const UserNotification> notification(const Foundation::AnyDictionary& userInfo,
                                                                 std::string_view identifier);
};

} // namespace TesselAppBase
