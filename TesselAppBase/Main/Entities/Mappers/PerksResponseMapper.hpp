#pragma once

#include "Outside/Endpointry/DTOs/PerksResultDTO.hpp"
#include "Outside/Entityset/PerksResponse.hpp"

namespace TesselAppBase {

// Previews and expiries keep the server's order.
struct PerksResponseMapper {
    static Entityset::PerksResponse toEntity(const Endpointry::PerksResultDTO &dto);
};

} // namespace TesselAppBase
