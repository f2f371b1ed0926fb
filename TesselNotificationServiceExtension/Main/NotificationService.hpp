#pragma once

#include "Platform/Foundation/Logging/OSLog.hpp"
#include "Platform/Foundation/URLSession/URLSessionDownloadTask.hpp"
#include "Platform/UserNotifications/UNMutableNotificationContent.hpp"
#include "Platform/UserNotifications/UNNotificationContent.hpp"
#include "Platform/UserNotifications/UNNotificationRequest.hpp"
#include "Platform/UserNotifications/UNNotificationServiceExtension.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

namespace TesselNotificationServiceExtension {

// The extension's principal class: it groups each incoming push notification by the thread its
// payload names ("group") and attaches the image its payload names ("image_url", downloaded as
// <prefix>/m/photo.jpg from the shared URL session). The content is handed back exactly once,
// through the handler: at once when there is nothing to download, else when the download path
// ends or the time runs out, whichever comes first. What is handed back is a snapshot.
//
// Owned by std::shared_ptr (std::make_shared<NotificationService>()): the download's completion
// holds the service weakly. One instance serves one request. Both operations may be called from
// any thread.
class NotificationService final : public UserNotifications::UNNotificationServiceExtension,
                                  public std::enable_shared_from_this<NotificationService> {
public:
    NotificationService() = default;

    void didReceive(std::shared_ptr<const UserNotifications::UNNotificationRequest> request,
                    ContentHandler contentHandler) override;
    void serviceExtensionTimeWillExpire() override;

private:
    struct Keys {
        static constexpr std::string_view group = "group";
        static constexpr std::string_view imageUrl = "image_url";
    };

    static const Foundation::OSLog& log();

    void updatedContent(const UserNotifications::UNNotificationContent& content);
    void updateNotificationThreadIdentifierIfNeeded(const UserNotifications::UNNotificationContent& content);
    void updateNotificationAttachmentIfNeeded(const UserNotifications::UNNotificationContent& content,
                                              std::function<void()> completion);
    void triggerContentHandler();

    // Moves the downloaded file into the temporary directory and attaches it; the error that
    // ended the step, or null. A file that is refused, or that comes when nobody can take it any
    // more, is removed.
    static Base::AnyError attachDownloadedImage(const std::weak_ptr<NotificationService>& service,
                                                const std::optional<Foundation::URL>& location,
                                                Base::AnyError error);

    // Guards the three fields and the content they point to.
    std::mutex mutex_;
    ContentHandler contentHandler_;
    std::shared_ptr<UserNotifications::UNMutableNotificationContent> bestAttemptContent_;
    std::shared_ptr<Foundation::URLSessionDownloadTask> downloadTask_;
};

} // namespace TesselNotificationServiceExtension
