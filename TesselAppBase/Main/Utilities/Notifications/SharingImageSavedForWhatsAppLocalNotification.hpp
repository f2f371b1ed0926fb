#pragma once

#include "TesselAppBase/Main/Utilities/Notifications/FieldlessLocalNotification.hpp"

#include <string>

namespace TesselAppBase {

// Tells that an image was saved for sharing on WhatsApp. Identifier "sharingImageSavedForWhatsApp".
class SharingImageSavedForWhatsAppLocalNotification final
    : public FieldlessLocalNotification<SharingImageSavedForWhatsAppLocalNotification,
                                        LocalNotificationIdentifier::sharingImageSavedForWhatsApp> {
public:
    SharingImageSavedForWhatsAppLocalNotification() = default;

    // The text of "sharing_notification_imageSavedForWhatsApp", looked up again on every read.
    std::string body() const override;
};

} // namespace TesselAppBase
