/*
 * Builds the full Perk from its DTO; the partner image and the scarcity label go through their own
 * mappers.
 */
#include "TesselAppBase/Main/Entities/Mappers/PerkMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ScarcityLabelMapper.hpp"

namespace TesselAppBase {

Entityset::Perk PerkMapper::toEntity(const Endpointry::PerkDTO &dto) {
    // The image is passed straight to ImageMapper, without the mapOptional step used for optional
    // images.
    return Entityset::Perk{
        .id = dto.id,
        .title = dto.title,
        .partnerImage = ImageMapper::toEntity(dto.partnerImage),
        .partnerName = dto.partnerName,
        .instructions = dto.instructions,
        .termsAndConditions = dto.termsAndConditions,
        .scarcityLabel = ScarcityLabelMapper::toEntity(dto.scarcityLabel),
    };
}

} // namespace TesselAppBase
