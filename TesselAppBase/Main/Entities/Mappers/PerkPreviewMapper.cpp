/*
 * Builds the short form of a perk, which has no instructions or terms but tells whether the perk
 * is available on a free trial.
 */
#include "TesselAppBase/Main/Entities/Mappers/PerkPreviewMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ScarcityLabelMapper.hpp"

namespace TesselAppBase {

Entityset::PerkPreview PerkPreviewMapper::toEntity(const Endpointry::PerkPreviewDTO &dto) {
    // Image and label use the same mappers as PerkMapper, so both forms show them alike.
    return Entityset::PerkPreview{
        .id = dto.id,
        .title = dto.title,
        .partnerImage = ImageMapper::toEntity(dto.partnerImage),
        .partnerName = dto.partnerName,
        .scarcityLabel = ScarcityLabelMapper::toEntity(dto.scarcityLabel),
        .availableOnFreeTrial = dto.availableOnFreeTrial,
    };
}

} // namespace TesselAppBase
