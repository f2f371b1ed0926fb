/*
 * Turns a challenges result into an entity page. The contests come from ContestMapper, while
 * extra() joins the nested pagination data with the counts per contest state.
 */
#include "TesselAppBase/Main/Entities/Mappers/PagedChallengeMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ContestMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/OffsetLinksMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PagedChallenge PagedChallengeMapper::toEntity(const Endpointry::ChallengesResultDTO& dto) {
    auto contests = detail::mapList<ContestMapper>(dto.result);
    return Entityset::PagedChallenge{.result = std::move(contests), .extra = extra(dto.extra)};
}

// Stores each count under the raw value of its ContestState, so readers must look it up by the
// same rawValue(): 3 open contests end up as the value 3 under ContestState::open().rawValue(). A
// further state needs its own entry here, or its count never reaches the entity.
Entityset::PagedChallenge::Extra
PagedChallengeMapper::extra(const Endpointry::OffsetPaginationWithChallengeCountsExtraDTO& dto) {
    using Entityset::ContestState;
    const auto& counts = dto.counts;
    return Entityset::PagedChallenge::Extra{
        .totalCount = dto.pagination.totalCount,
        .links = OffsetLinksMapper::toEntity(dto.pagination.links),
        .counts = {{ContestState::open().rawValue(), counts.open},
                   {ContestState::comingSoon().rawValue(), counts.comingSoon},
                   {ContestState::completed().rawValue(), counts.completed},
                   {ContestState::finished().rawValue(), counts.finished}},
    };
}

} // namespace TesselAppBase
