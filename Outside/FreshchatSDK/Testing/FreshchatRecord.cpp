/*
 * Forwards a test's requests to the shared CallRecorder and builds payloads that carry the SDK's
 * marker.
 */
#include "Outside/FreshchatSDK/Testing/FreshchatRecord.hpp"

#include "Outside/FreshchatSDK/Detail/CallRecorder.hpp"
#include "Outside/FreshchatSDK/Detail/NotificationMarker.hpp"

namespace FreshchatSDK::Testing {

std::vector<FreshchatCall> recordedCalls() { return detail::CallRecorder::shared().calls(); }

void resetRecord() { detail::CallRecorder::shared().reset(); }

void setNotificationAnswer(std::optional<bool> answer) { detail::CallRecorder::shared().setNotificationAnswer(answer); }

Foundation::AnyDictionary chatPayload(Foundation::AnyDictionary extra) {
    // Uses the same constants that isFreshchatNotification looks for, so the two stay in step. The
    // dictionary was taken by value, so the caller's own is unchanged.
    extra.set(detail::notificationMarkerKey, detail::notificationMarkerValue);
    return extra;
}

} // namespace FreshchatSDK::Testing
