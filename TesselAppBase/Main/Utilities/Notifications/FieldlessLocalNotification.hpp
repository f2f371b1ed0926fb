#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "TesselAppBase/Main/Utilities/EncodableUserNotification.hpp"
#include "TesselAppBase/Main/Utilities/LocalNotificationIdentifier.hpp"

#include <string>

namespace TesselAppBase {

// What the local notifications without a stored field share: the request identifier is the raw
// text of `kind`, they show in the foreground and leave the notification centre, and every value
// is alike, so it encodes as the empty object and decodes from anything. A kind adds its body:
//     class ShareToFeedLocalNotification final
//         : public FieldlessLocalNotification<ShareToFeedLocalNotification, LocalNotificationIdentifier::shareToFeed>
template <class Self, LocalNotificationIdentifier::Case kind>
class FieldlessLocalNotification : public EncodableUserNotification<Self> {
public:
    std::string identifier() const final { return std::string(LocalNotificationIdentifier(kind).rawValue()); }
    bool shouldShowInForeground() const final { return true; }
    bool shouldRemainInNotificationCenter() const final { return false; }

    static constexpr auto codingKeys = Foundation::codingKeys();

protected:
    FieldlessLocalNotification() = default;
};

} // namespace TesselAppBase
