#pragma once

#include "Outside/Endpointry/DTOs/ClaimedPerksResultDTO.hpp"
#include "Outside/Entityset/ClaimedPerksResponse.hpp"

namespace TesselAppBase {

// The claimed perks as previews, in the server's order.
struct ClaimedPerksResponseMapper {
    static Entityset::ClaimedPerksResponse toEntity(const Endpointry::ClaimedPerksResultDTO& dto);
};

} // namespace TesselAppBase
