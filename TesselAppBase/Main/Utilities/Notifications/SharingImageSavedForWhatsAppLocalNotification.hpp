#pragma once

#include "Platform/Foundation/CodingAccess.hpp"
#include "Platform/Foundation/CodingKeys.hpp"
#include "TesselAppBase/Main/Utilities/EncodableUserNotification.hpp"

#include <string>

namespace TesselAppBase {

// Tells that an image was saved for sharing on WhatsApp.
// It has no fields: every value is alike, it encodes as the empty object and decodes from
// anything.
class SharingImageSavedForWhatsAppLocalNotification final : public EncodableUserNotification<SharingImageSavedForWhatsAppLocalNotification> {
public:
    SharingImageSavedForWhatsAppLocalNotification() = default;

    // "sharingImageSavedForWhatsApp"
    std::string identifier() const override;
    // The text of "sharing_notification_imageSavedForWhatsApp", looked up again on every read.
    std::string body() const override;
    bool shouldShowInForeground() const override { return true; }
    bool shouldRemainInNotificationCenter() const override { return false; }

    static constexpr auto codingKeys = Foundation::codingKeys();
};

} // namespace TesselAppBase
