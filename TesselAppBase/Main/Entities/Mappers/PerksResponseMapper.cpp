#include "TesselAppBase/Main/Entities/Mappers/PerksResponseMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/PerkPreviewMapper.hpp"

namespace TesselAppBase {

Entityset::PerksResponse PerksResponseMapper::toEntity(const Endpointry::PerksResultDTO &dto) {
    using Expiry = Entityset::PerksResponse::Extra::PerkExpiry;

    std::vector<Entityset::PerkPreview> previews;
    previews.reserve(dto.result.size());
    for (const auto &preview : dto.result) previews.push_back(PerkPreviewMapper::toEntity(preview));

    std::vector<Expiry> expiries;
    expiries.reserve(dto.extra.perkExpiries.size());
    for (const auto &expiry : dto.extra.perkExpiries)
        expiries.push_back(Expiry{
            .expiry = expiry.expiry,
            .count = expiry.count,
            .reason = Expiry::Reason(expiry.reason.rawValue()),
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
