/*
 * Joins one perk, mapped by PerkMapper, with the allowance data of its extra.
 */
#include "TesselAppBase/Main/Entities/Mappers/PerkResponseMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/PerkMapper.hpp"

namespace TesselAppBase {

Entityset::PerkResponse PerkResponseMapper::toEntity(const Endpointry::PerkResultDTO &dto) {
    // The extra is copied field by field, so a field added to both types stays unfilled until it
    // is listed here.
    return Entityset::PerkResponse{
        .result = PerkMapper::toEntity(dto.result),
        .extra =
            Entityset::PerkResponse::Extra{
                .perksLeft = dto.extra.perksLeft,
                .nextClaimPeriodDate = dto.extra.nextClaimPeriodDate,
                .maxPerksPerPeriod = dto.extra.maxPerksPerPeriod,
            },
    };
}

} // namespace TesselAppBase
