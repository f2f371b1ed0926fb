#pragma once

#include "Platform/Foundation/Values/AnyDictionary.hpp"
#include "Platform/UserNotifications/UNNotificationAttachment.hpp"
#include "Platform/UserNotifications/UNNotificationSound.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UserNotifications {

class UNMutableNotificationContent;

// What a notification shows and carries. This class is read-only; UNMutableNotificationContent
// adds the setters. Owned through std::shared_ptr; copies are made with copy() and mutableCopy().
// Not synchronised: one thread at a time.
class UNNotificationContent {
public:
    using Attachments = std::vector<std::shared_ptr<const UNNotificationAttachment>>;

    // Everything empty: no texts, an empty user info, no attachments, no sound, no badge.
    UNNotificationContent() = default;
    virtual ~UNNotificationContent() = default;
    UNNotificationContent& operator=(const UNNotificationContent&) = delete;

    const std::string& title() const { return title_; }
    const std::string& subtitle() const { return subtitle_; }
    const std::string& body() const { return body_; }
    const Foundation::AnyDictionary& userInfo() const { return userInfo_; }
    const std::string& threadIdentifier() const { return threadIdentifier_; }
    const std::string& categoryIdentifier() const { return categoryIdentifier_; }
    const Attachments& attachments() const { return attachments_; }
    // Null: no sound.
    const std::shared_ptr<const UNNotificationSound>& sound() const { return sound_; }
    // Absent: the badge is left as it is.
    const std::optional<std::int64_t>& badge() const { return badge_; }

    // A read-only snapshot with the same values; later changes to this content do not reach it.
    virtual std::shared_ptr<UNNotificationContent> copy() const;
    // A UNMutableNotificationContent with the same values. A subclass may answer with another
    // kind of content, so callers check the kind they get.
    virtual std::shared_ptr<UNNotificationContent> mutableCopy() const;

protected:
    UNNotificationContent(const UNNotificationContent&) = default;

    std::string title_;
    std::string subtitle_;
    std::string body_;
    Foundation::AnyDictionary userInfo_;
    std::string threadIdentifier_;
    std::string categoryIdentifier_;
    Attachments attachments_;
    std::shared_ptr<const UNNotificationSound> sound_;
    std::optional<std::int64_t> badge_;
};

} // namespace UserNotifications
