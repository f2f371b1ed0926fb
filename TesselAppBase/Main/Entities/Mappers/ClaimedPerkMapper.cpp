/*
 * Builds a claimed perk in a single expression, leaving the partner image to ImageMapper and the
 * scarcity label to ScarcityLabelMapper and taking the rest straight from the transfer object.
 */
#include "TesselAppBase/Main/Entities/Mappers/ClaimedPerkMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ScarcityLabelMapper.hpp"

namespace TesselAppBase {

Entityset::ClaimedPerk ClaimedPerkMapper::toEntity(const Endpointry::ClaimedPerkDTO& dto) {
    // Designated initializers must follow the declaration order of the model's fields, so a new
    // field belongs at the matching place here.
    return Entityset::ClaimedPerk{
        .id = dto.id,
        .title = dto.title,
        .partnerImage = ImageMapper::toEntity(dto.partnerImage),
        .partnerName = dto.partnerName,
        .expired = dto.expired,
        .instructions = dto.instructions,
        .termsAndConditions = dto.termsAndConditions,
        .voucherCode = dto.voucherCode,
        .redemptionLink = dto.redemptionLink,
        .scarcityLabel = ScarcityLabelMapper::toEntity(dto.scarcityLabel),
        .availableOnFreeTrial = dto.availableOnFreeTrial,
    };
}

} // namespace TesselAppBase
