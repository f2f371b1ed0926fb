#pragma once

#include <memory>
#include <optional>
#include <string>

namespace UserNotifications {

// The sound played when a notification is presented: the system's default one, or a named
// sound file of the app.
class UNNotificationSound {
public:
    static std::shared_ptr<const UNNotificationSound> default_();
    static std::shared_ptr<const UNNotificationSound> soundNamed(std::string name);

    // Absent for the default sound.
    const std::optional<std::string>& name() const { return name_; }

    UNNotificationSound(const UNNotificationSound&) = delete;
    UNNotificationSound& operator=(const UNNotificationSound&) = delete;

private:
    explicit UNNotificationSound(std::optional<std::string> name) : name_(std::move(name)) {}

    std::optional<std::string> name_;
};

} // namespace UserNotifications
