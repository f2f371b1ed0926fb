#pragma once

#include "Platform/UserNotifications/UNNotificationContent.hpp"
#include "Platform/UserNotifications/UNNotificationTrigger.hpp"

#include <memory>
#include <string>

namespace UserNotifications {

// A notification to deliver: its identifier, a snapshot of its content and its trigger.
class UNNotificationRequest {
public:
    // Keeps content.copy(), so editing the content afterwards does not change the request. A null
    // trigger means "deliver at once".
    UNNotificationRequest(std::string identifier, const UNNotificationContent& content,
                          std::shared_ptr<const UNNotificationTrigger> trigger);
    UNNotificationRequest(const UNNotificationRequest&) = delete;
    UNNotificationRequest& operator=(const UNNotificationRequest&) = delete;

    const std::string& identifier() const { return identifier_; }
    const std::shared_ptr<const UNNotificationContent>& content() const { return content_; }
    // Null when the request has no trigger.
    const std::shared_ptr<const UNNotificationTrigger>& trigger() const { return trigger_; }

private:
    std::string identifier_;
    std::shared_ptr<const UNNotificationContent> content_;
    std::shared_ptr<const UNNotificationTrigger> trigger_;
};

} // namespace UserNotifications
