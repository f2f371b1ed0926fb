#include "TesselNotificationServiceExtension/Main/NotificationService.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Foundation/System/FileManager.hpp"
#include "Platform/Foundation/Errors/LocalizedError.hpp"
#include "Platform/Foundation/URLSession/URLError.hpp"
#include "Platform/Foundation/URLSession/URLSession.hpp"
#include "Platform/Foundation/Values/UUID.hpp"
#include "Platform/UserNotifications/UNNotificationAttachment.hpp"

#include <string>
#include <utility>

namespace TesselNotificationServiceExtension {

using UserNotifications::UNMutableNotificationContent;
using UserNotifications::UNNotificationContent;

namespace {

// The CDN's middle size, and the file name of every rendition.
constexpr std::string_view imageSizeSegment = "m";
constexpr std::string_view imageFileName = "photo.jpg";

constexpr std::string_view attachmentErrorFormat = "Error occured during Notification Service attachment process: %@";

// The text under a payload key; a value of any other type counts as absent.
const std::string* payloadText(const UNNotificationContent& content, std::string_view key) {
    const Foundation::AnyValue* value = content.userInfo().find(key);
    return value ? value->string() : nullptr;
}

bool isHTTPScheme(const Foundation::URL& url) {
    const std::optional<std::string> scheme = url.scheme();
    if (!scheme) return false;
    auto equalsIgnoringCase = [&](std::string_view expected) {
        if (scheme->size() != expected.size()) return false;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            char c = (*scheme)[i];
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
            if (c != expected[i]) return false;
        }
        return true;
    };
    return equalsIgnoringCase("http") || equalsIgnoringCase("https");
}

} // namespace

const Foundation::OSLog& NotificationService::log() {
    static const Foundation::OSLog log("com.mealmoot.ios", "notification-service");
    return log;
}

void NotificationService::didReceive(std::shared_ptr<const UserNotifications::UNNotificationRequest> request,
                                     ContentHandler contentHandler) {
    Base::precondition(request != nullptr, "NotificationService needs a request");
    // Without an owner the completion could never find the service, and nothing would be delivered.
    Base::precondition(!weak_from_this().expired(), "NotificationService must be owned by std::shared_ptr");
    const std::shared_ptr<const UNNotificationContent>& content = request->content();
    auto copy = std::dynamic_pointer_cast<UNMutableNotificationContent>(content->mutableCopy());
    if (!copy) {
        if (contentHandler) contentHandler(content);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        contentHandler_ = std::move(contentHandler);
        bestAttemptContent_ = std::move(copy);
    }
    updatedContent(*content);
}

void NotificationService::serviceExtensionTimeWillExpire() {
    // Delivering before cancelling: the cancelled download's completion runs on the session's
    // queue and could otherwise take the handler first, handing the content back only after this
    // call has returned to the system.
    triggerContentHandler();
    std::shared_ptr<Foundation::URLSessionDownloadTask> task;
    {
        std::lock_guard lock(mutex_);
        task = downloadTask_;
    }
    if (task) task->cancel();
}

void NotificationService::updatedContent(const UNNotificationContent& content) {
    updateNotificationThreadIdentifierIfNeeded(content);
    updateNotificationAttachmentIfNeeded(content, [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->triggerContentHandler();
    });
}

void NotificationService::updateNotificationThreadIdentifierIfNeeded(const UNNotificationContent& content) {
    const std::string* group = payloadText(content, Keys::group);
    if (!group) return;
    std::lock_guard lock(mutex_);
    if (bestAttemptContent_) bestAttemptContent_->setThreadIdentifier(*group);
}

void NotificationService::updateNotificationAttachmentIfNeeded(const UNNotificationContent& content,
                                                               std::function<void()> completion) {
    const std::string* imageUrl = payloadText(content, Keys::imageUrl);
    if (!imageUrl) return completion();
    const std::optional<Foundation::URL> prefix = Foundation::URL::fromString(*imageUrl);
    // Only the CDN's schemes: a file or other URL in a payload is not followed.
    if (!prefix || !isHTTPScheme(*prefix)) return completion();
    const Foundation::URL url = prefix->appendingPathComponent(imageSizeSegment).appendingPathComponent(imageFileName);

    auto task = Foundation::URLSession::shared()->downloadTask(
        url, [weak = weak_from_this(), completion = std::move(completion)](
                 std::optional<Foundation::URL> location, std::shared_ptr<const Foundation::URLResponse>,
                 Base::AnyError error) {
            if (Base::AnyError failure = attachDownloadedImage(weak, location, std::move(error))) {
                const std::string description = Foundation::localizedDescription(*failure);
                log().log(Foundation::OSLogType::error, attachmentErrorFormat, description);
            }
            completion();
        });
    bool delivered = false;
    {
        std::lock_guard lock(mutex_);
        downloadTask_ = task;
        delivered = !contentHandler_;
    }
    // An expiry that came before the task was stored has delivered already: end the download as
    // the expiry would have.
    if (delivered) {
        task->cancel();
    } else {
        task->resume();
    }
}

Base::AnyError NotificationService::attachDownloadedImage(const std::weak_ptr<NotificationService>& service,
                                                          const std::optional<Foundation::URL>& location,
                                                          Base::AnyError error) {
    if (!location) {
        if (error) return error;
        return Base::makeAnyError(Foundation::URLError(Foundation::URLError::Code::unknown));
    }
    Foundation::FileManager& fileManager = Foundation::FileManager::default_();
    // The UUID text and the file name with nothing between them.
    std::string name = Foundation::UUID().uuidString();
    name += imageFileName;
    const Foundation::URL destination = fileManager.temporaryDirectory().appendingPathComponent(name);
    // A file that ends up attached to nothing would stay in the temporary directory for good.
    auto discard = [&] {
        try {
            fileManager.removeItem(destination);
        } catch (const Base::Error&) {
            // Already gone: nothing is left behind.
        }
    };
    std::shared_ptr<const UserNotifications::UNNotificationAttachment> attachment;
    bool moved = false;
    try {
        fileManager.moveItem(*location, destination);
        moved = true;
        attachment = std::make_shared<const UserNotifications::UNNotificationAttachment>(
            destination.lastPathComponent(), destination);
    } catch (const Base::Error& failure) {
        if (moved) discard();
        return Base::makeAnyError(failure);
    }
    bool attached = false;
    if (auto self = service.lock()) {
        std::lock_guard lock(self->mutex_);
        // Content already handed back keeps its snapshot; an image arriving after that is dropped.
        if (self->contentHandler_ && self->bestAttemptContent_) {
            self->bestAttemptContent_->setAttachments({std::move(attachment)});
            attached = true;
        }
    }
    if (!attached) discard();
    return nullptr;
}

void NotificationService::triggerContentHandler() {
    ContentHandler handler;
    std::shared_ptr<const UNNotificationContent> snapshot;
    {
        std::lock_guard lock(mutex_);
        if (!contentHandler_ || !bestAttemptContent_) return;
        handler = std::exchange(contentHandler_, nullptr);
        snapshot = bestAttemptContent_->copy();
    }
    // Outside the lock: the handler may call back into the service.
    handler(std::move(snapshot));
}

} // namespace TesselNotificationServiceExtension
