/*
 * Gives extensions a pass-through default that subclasses override.
 */
#include "Platform/UserNotifications/UNNotificationServiceExtension.hpp"

namespace UserNotifications {

void UNNotificationServiceExtension::didReceive(std::shared_ptr<const UNNotificationRequest> request,
                                                ContentHandler contentHandler) {
    // A null request leaves the handler uncalled; calling an empty handler would throw.
    if (request && contentHandler) contentHandler(request->content());
}

void UNNotificationServiceExtension::serviceExtensionTimeWillExpire() {}

} // namespace UserNotifications
