#pragma once

#include "Platform/UserNotifications/UNNotificationContent.hpp"
#include "Platform/UserNotifications/UNNotificationRequest.hpp"

#include <functional>
#include <memory>

namespace UserNotifications {

// The base of a notification service extension: the system hands it each incoming remote
// notification that may be edited, and it hands back the content to show through the handler.
// The system may call both operations on threads of its choosing. A subclass whose callbacks hold
// it weakly derives std::enable_shared_from_this itself.
class UNNotificationServiceExtension {
public:
    using ContentHandler = std::function<void(std::shared_ptr<const UNNotificationContent>)>;

    UNNotificationServiceExtension() = default;
    virtual ~UNNotificationServiceExtension() = default;
    UNNotificationServiceExtension(const UNNotificationServiceExtension&) = delete;
    UNNotificationServiceExtension& operator=(const UNNotificationServiceExtension&) = delete;

    // By default hands the request's content back unchanged, at once.
    virtual void didReceive(std::shared_ptr<const UNNotificationRequest> request, ContentHandler contentHandler);
    // Called shortly before the extension's time runs out; by default does nothing.
    virtual void serviceExtensionTimeWillExpire();
};

} // namespace UserNotifications
