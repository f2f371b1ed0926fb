/*
 * Holds the user's first name and records both the lookup of the shared object and the setter.
 */
#include "Outside/FreshchatSDK/FreshchatUser.hpp"

#include "Outside/FreshchatSDK/Detail/CallRecorder.hpp"

namespace FreshchatSDK {

const std::shared_ptr<FreshchatUser>& FreshchatUser::sharedInstance() {
    detail::CallRecorder::shared().record({"FreshchatUser", nullptr, "sharedInstance", {}});
    // Made once, on the first lookup; objects made directly are separate and do not share its
    // name.
    static const auto instance = std::make_shared<FreshchatUser>();
    return instance;
}

void FreshchatUser::setFirstName(std::string_view name) {
    detail::CallRecorder::shared().record({"FreshchatUser", this, "setFirstName:", {name}});
    firstName_ = std::string(name);
}

} // namespace FreshchatSDK
