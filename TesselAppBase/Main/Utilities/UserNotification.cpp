/*
 * Turns JSON bytes into a user-info dictionary. Bytes that do not parse are recorded as an
 * unexpected error and give nothing; valid JSON of another kind gives nothing without a record.
 */
#include "TesselAppBase/Main/Utilities/UserNotification.hpp"

#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/Foundation/Errors/LocalizedError.hpp"
#include "TesselAppBase/Main/Errors/UnexpectedErrorRecorder.hpp"

namespace TesselAppBase {

std::optional<Foundation::AnyDictionary> UserNotification::jsonObjectAsUserInfo(const Foundation::Data& json) {
    Foundation::AnyValue object;
    try {
        // Fragments are allowed so that a bare value such as 5 parses and ends as a quiet absent
        // result below, not as a recorded failure.
        object = Foundation::JSONSerialization::jsonObject(json, Foundation::JSONSerialization::fragmentsAllowed);
    } catch (const Base::Error& error) {
        recordEncodingFailure(error);
        return std::nullopt;
    }
    if (Foundation::AnyDictionary* dictionary = object.as<Foundation::AnyDictionary>()) return std::move(*dictionary);
    return std::nullopt;
}

void UserNotification::recordEncodingFailure(const Base::Error& error) {
    (void)UnexpectedErrorRecorder::record(Foundation::localizedDescription(error), "UserNotificationEncoding");
}

} // namespace TesselAppBase
