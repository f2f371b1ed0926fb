/*
 * Makes sounds through two factories, the constructor being private.
 */
#include "Platform/UserNotifications/UNNotificationSound.hpp"

namespace UserNotifications {

std::shared_ptr<const UNNotificationSound> UNNotificationSound::default_() {
    // std::make_shared cannot reach that constructor, hence new. Built once, thread-safely, and
    // shared by later calls.
    static const std::shared_ptr<const UNNotificationSound> sound(new UNNotificationSound(std::nullopt));
    return sound;
}

std::shared_ptr<const UNNotificationSound> UNNotificationSound::soundNamed(std::string name) {
    return std::shared_ptr<const UNNotificationSound>(new UNNotificationSound(std::move(name)));
}

} // namespace UserNotifications
