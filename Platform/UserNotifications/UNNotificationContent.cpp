/*
 * Copies notification content into new objects: copy() gives the plain class even for a mutable
 * source, mutableCopy() the editable subclass behind a base pointer.
 */
#include "Platform/UserNotifications/UNNotificationContent.hpp"

#include "Platform/UserNotifications/UNMutableNotificationContent.hpp"

namespace UserNotifications {

std::shared_ptr<UNNotificationContent> UNNotificationContent::copy() const {
    return std::shared_ptr<UNNotificationContent>(new UNNotificationContent(*this));
}

std::shared_ptr<UNNotificationContent> UNNotificationContent::mutableCopy() const {
    // Uses new because the converting constructor is private and open to this class as a friend,
    // which std::make_shared is not.
    return std::shared_ptr<UNMutableNotificationContent>(new UNMutableNotificationContent(*this));
}

} // namespace UserNotifications
