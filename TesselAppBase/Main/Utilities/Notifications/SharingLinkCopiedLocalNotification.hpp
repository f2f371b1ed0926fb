#pragma once

#include "TesselAppBase/Main/Utilities/Notifications/FieldlessLocalNotification.hpp"

#include <string>

namespace TesselAppBase {

// Tells that a link was copied while sharing. Identifier "sharingLinkCopied".
class SharingLinkCopiedLocalNotification final
    : public FieldlessLocalNotification<SharingLinkCopiedLocalNotification, LocalNotificationIdentifier::sharingLinkCopied> {
public:
    SharingLinkCopiedLocalNotification() = default;

    // The text of "sharing_notification_linkCopied", looked up again on every read.
    std::string body() const override;
};

} // namespace TesselAppBase
