#pragma once

#include "Outside/Endpointry/DTOs/DeviceDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <string>

namespace Endpointry::Endpoints::Devices {

// Removes the registration of a push token; answers the device as it was.
struct Delete {
    std::string token{};

    using Response = DeviceDTO;

    // DELETE /devices with the token as the "token" query item (a token may hold any text).
    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::delete_;
        request.path = "/devices";
        request.queryItems.push_back({"token", token});
        return request;
    }

    friend bool operator==(const Delete&, const Delete&) = default;
};

} // namespace Endpointry::Endpoints::Devices
