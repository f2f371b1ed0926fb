/*
 * Builds the layer's errors by storing the description under NSError's localized description key,
 * where localizedDescription() finds it, beside domain and code.
 */
#include "Platform/UserNotifications/UNError.hpp"

#include <string>

namespace UserNotifications {

Foundation::NSError UNError::make(Code code, std::string_view description) {
    Foundation::AnyDictionary userInfo;
    userInfo.set(Foundation::NSError::localizedDescriptionKey, Foundation::AnyValue(description));
    return Foundation::NSError(std::string(domain), code, std::move(userInfo));
}

} // namespace UserNotifications
