#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Values/AnyDictionary.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"

#include <optional>
#include <string>

namespace TesselAppBase {

// A notification the app shows through the notification centre: a parsed push or one of the
// app's own local notifications. The values are immutable and may be read on any thread.
class UserNotification {
public:
    virtual ~UserNotification() = default;

    // The identifier of the notification request.
    virtual std::string identifier() const = 0;
    virtual std::string body() const = 0;
    virtual bool shouldShowInForeground() const = 0;
    virtual bool shouldRemainInNotificationCenter() const = 0;
    // The value's own fields as a request's user info, or absent when it cannot be encoded.
    virtual std::optional<Foundation::AnyDictionary> encoded() const = 0;

protected:
    UserNotification() = default;
    UserNotification(const UserNotification&) = default;
    UserNotification& operator=(const UserNotification&) = default;

    // The default encoded() of a JSON-encodable notification: its JSON form read back as a
    // dictionary. A form that is not an object gives absent silently; a failure to encode or to
    // read back gives absent and is recorded once with the domain "UserNotificationEncoding".
    template <Foundation::Encodable T>
    static std::optional<Foundation::AnyDictionary> encodedAsJSONObject(const T& value) {
        std::optional<Foundation::Data> json;
        try {
            json = Foundation::JSONEncoder().encode(value);
        } catch (const Base::Error& error) {
            recordEncodingFailure(error);
            return std::nullopt;
        }
        return jsonObjectAsUserInfo(*json);
    }

private:
    static std::optional<Foundation::AnyDictionary> jsonObjectAsUserInfo(const Foundation::Data& json);
    static void recordEncodingFailure(const Base::Error& error);
};

} // namespace TesselAppBase
