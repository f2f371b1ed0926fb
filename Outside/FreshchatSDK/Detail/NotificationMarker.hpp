#pragma once

#include <string_view>

namespace FreshchatSDK::detail {

// The SDK's own pushes carry this text under this top-level key.
inline constexpr std::string_view notificationMarkerKey = "source";
inline constexpr std::string_view notificationMarkerValue = "freshchat";

} // namespace FreshchatSDK::detail
