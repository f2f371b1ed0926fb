/*
 * Turns the claimed-perks result into a response by running PerkPreviewMapper over its list.
 */
#include "TesselAppBase/Main/Entities/Mappers/ClaimedPerksResponseMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PerkPreviewMapper.hpp"

namespace TesselAppBase {

Entityset::ClaimedPerksResponse ClaimedPerksResponseMapper::toEntity(const Endpointry::ClaimedPerksResultDTO& dto) {
    // Only result is assigned after default construction; other members would keep their defaults.
    Entityset::ClaimedPerksResponse response;
    response.result = detail::mapList<PerkPreviewMapper>(dto.result);
    return response;
}

} // namespace TesselAppBase
