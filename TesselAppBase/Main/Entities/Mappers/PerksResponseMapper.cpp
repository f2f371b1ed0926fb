/*
 * Turns a perks result into its entity: PerkPreviewMapper maps the list, a lambda maps the
 * expiries of the extra, and the remaining allowance fields are copied as received.
 */
#include "TesselAppBase/Main/Entities/Mappers/PerksResponseMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PerkPreviewMapper.hpp"

namespace TesselAppBase {

Entityset::PerksResponse PerksResponseMapper::toEntity(const Endpointry::PerksResultDTO &dto) {
    using Expiry = Entityset::PerksResponse::Extra::PerkExpiry;

    auto previews = detail::mapList<PerkPreviewMapper>(dto.result);

    auto expiries = detail::mapList(dto.extra.perkExpiries, [](const auto &expiry) {
        // The DTO and the entity each have their own reason type, and the raw value carries it
        // from one to the other. There is no branch here for an unfamiliar reason, so none is
        // filtered out at this point.
        return Expiry{
            .expiry = expiry.expiry,
            .count = expiry.count,
            .reason = Expiry::Reason(expiry.reason.rawValue()),
        };
    });

    return Entityset::PerksResponse{
        .result = std::move(previews),
        .extra =
            Entityset::PerksResponse::Extra{
                .perksLeft = dto.extra.perksLeft,
                .availablePerks = dto.extra.availablePerks,
                .maxPerksPerPeriod = dto.extra.maxPerksPerPeriod,
                .nextClaimPeriodDate = dto.extra.nextClaimPeriodDate,
                .perkExpiries = std::move(expiries),
            },
    };
}

} // namespace TesselAppBase
