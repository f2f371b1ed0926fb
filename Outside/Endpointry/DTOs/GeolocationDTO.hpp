#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <string>

namespace Endpointry {

// A place of the geolocation service: its identifier there and its display name.
struct GeolocationDTO {
    std::string externalId{};
    std::string name{};

    friend bool operator==(const GeolocationDTO&, const GeolocationDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("external_id", &GeolocationDTO::externalId), Foundation::key("name", &GeolocationDTO::name));
};

} // namespace Endpointry
