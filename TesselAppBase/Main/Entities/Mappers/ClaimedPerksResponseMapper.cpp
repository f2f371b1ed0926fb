#include "TesselAppBase/Main/Entities/Mappers/ClaimedPerksResponseMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/PerkPreviewMapper.hpp"

namespace TesselAppBase {

Entityset::ClaimedPerksResponse ClaimedPerksResponseMapper::toEntity(const Endpointry::ClaimedPerksResultDTO& dto) {
    Entityset::ClaimedPerksResponse response;
    response.result.reserve(dto.result.size());
    for (const auto& preview : dto.result) response.result.push_back(PerkPreviewMapper::toEntity(preview));
    return response;
}

} // namespace TesselAppBase
