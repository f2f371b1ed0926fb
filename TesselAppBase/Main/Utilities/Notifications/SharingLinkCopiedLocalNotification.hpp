#pragma once

#include "Platform/Foundation/CodingAccess.hpp"
#include "Platform/Foundation/CodingKeys.hpp"
#include "TesselAppBase/Main/Utilities/EncodableUserNotification.hpp"

#include <string>

namespace TesselAppBase {

// Tells that a link was copied while sharing.
// It has no fields: every value is alike, it encodes as the empty object and decodes from
// anything.
class SharingLinkCopiedLocalNotification final : public EncodableUserNotification<SharingLinkCopiedLocalNotification> {
public:
    SharingLinkCopiedLocalNotification() = default;

    // "sharingLinkCopied"
    std::string identifier() const override;
    // The text of "sharing_notification_linkCopied", looked up again on every read.
    std::string body() const override;
    bool shouldShowInForeground() const override { return true; }
    bool shouldRemainInNotificationCenter() const override { return false; }

    static constexpr auto codingKeys = Foundation::codingKeys();
};

} // namespace TesselAppBase
