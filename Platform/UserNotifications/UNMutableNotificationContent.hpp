#pragma once

#include "Platform/UserNotifications/UNNotificationContent.hpp"

namespace UserNotifications {

// Notification content that can be edited: the host builds one for a request, and a service
// extension edits the mutable copy of an incoming one.
class UNMutableNotificationContent : public UNNotificationContent {
public:
    UNMutableNotificationContent() = default;
    UNMutableNotificationContent(const UNMutableNotificationContent&) = delete;

    void setTitle(std::string value) { title_ = std::move(value); }
    void setSubtitle(std::string value) { subtitle_ = std::move(value); }
    void setBody(std::string value) { body_ = std::move(value); }
    void setUserInfo(Foundation::AnyDictionary value) { userInfo_ = std::move(value); }
    void setThreadIdentifier(std::string value) { threadIdentifier_ = std::move(value); }
    void setCategoryIdentifier(std::string value) { categoryIdentifier_ = std::move(value); }
    void setAttachments(Attachments value) { attachments_ = std::move(value); }
    void setSound(std::shared_ptr<const UNNotificationSound> value) { sound_ = std::move(value); }
    void setBadge(std::optional<std::int64_t> value) { badge_ = value; }

private:
    friend class UNNotificationContent;
    explicit UNMutableNotificationContent(const UNNotificationContent& source) : UNNotificationContent(source) {}
};

} // namespace UserNotifications
