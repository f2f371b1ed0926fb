#pragma once

#include "Platform/UserNotifications/UNNotificationContent.hpp"
#include "Platform/UserNotifications/UNNotificationRequest.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace NotificationServiceRunner {

// The runner's JSON forms. A request reads
//   {"identifier": "...", "content": {"title", "subtitle", "body", "threadIdentifier",
//    "categoryIdentifier", "badge", "userInfo": {...}}}
// where every content field may be left out. Content is written with the same fields plus
// "attachments": [{"identifier", "url", "path", "type"}]; "badge" only when set.
struct NotificationRequestJSON {
    // Throws a Base::Error (std::exception) for text that is not such a request.
    static std::shared_ptr<const UserNotifications::UNNotificationRequest> decode(std::string_view json);
    static std::string encode(const UserNotifications::UNNotificationContent& content);
};

} // namespace NotificationServiceRunner
