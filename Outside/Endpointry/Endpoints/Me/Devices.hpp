#pragma once

#include "Outside/Endpointry/DTOs/DeviceDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/ChimeType.hpp"

#include <set>
#include <string>
#include <unordered_set>

namespace Endpointry::Endpoints::Me {

// Registers this device's push token with the activity kinds that make up its badge and the push
// types it takes; answers the registered device.
struct Devices {
    std::string token{};
    std::unordered_set<Entityset::ChimeType> appBadgeSubscriptions{};
    std::set<std::string> pushNotificationSubscriptions{};

    using Response = DeviceDTO;

    // POST /me/devices, the subscriptions as lists of raw texts in text order.
    HttpRequest request() const;

    friend bool operator==(const Devices&, const Devices&) = default;
};

} // namespace Endpointry::Endpoints::Me
