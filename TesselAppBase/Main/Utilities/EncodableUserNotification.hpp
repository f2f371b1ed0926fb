#pragma once

#include "TesselAppBase/Main/Utilities/UserNotification.hpp"

namespace TesselAppBase {

// Gives a JSON-encodable notification type the default encoded():
//     class CommentFailedLocalNotification final : public EncodableUserNotification<CommentFailedLocalNotification>
template <class Self>
class EncodableUserNotification : public UserNotification {
public:
    std::optional<Foundation::AnyDictionary> encoded() const override {
        return encodedAsJSONObject(static_cast<const Self&>(*this));
    }

protected:
    EncodableUserNotification() = default;
};

} // namespace TesselAppBase
