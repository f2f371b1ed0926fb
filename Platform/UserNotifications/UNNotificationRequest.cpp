/*
 * Builds a request that holds its own snapshot: the virtual copy() lets a mutable content or
 * subclass decide what is kept.
 */
#include "Platform/UserNotifications/UNNotificationRequest.hpp"

namespace UserNotifications {

UNNotificationRequest::UNNotificationRequest(std::string identifier, const UNNotificationContent& content,
                                             std::shared_ptr<const UNNotificationTrigger> trigger)
    : identifier_(std::move(identifier)), content_(content.copy()), trigger_(std::move(trigger)) {}

} // namespace UserNotifications
