#pragma once

#include "TesselAppBase/Main/Utilities/Notifications/FieldlessLocalNotification.hpp"

#include <string>

namespace TesselAppBase {

// Tells that an image was saved while sharing. Identifier "sharingImageSaved".
class SharingImageSavedLocalNotification final
    : public FieldlessLocalNotification<SharingImageSavedLocalNotification, LocalNotificationIdentifier::sharingImageSaved> {
public:
    SharingImageSavedLocalNotification() = default;

    // The text of "sharing_notification_imageSaved", looked up again on every read.
    std::string body() const override;
};

} // namespace TesselAppBase
