#pragma once

#include "Outside/Endpointry/DTOs/ChallengesResultDTO.hpp"
#include "Outside/Entityset/PagedChallenge.hpp"

namespace TesselAppBase {

// The page of challenges, in the API's order. Its extra is always set and always holds the four
// state counts as received, zeros included.
struct PagedChallengeMapper {
    PagedChallengeMapper() = delete;

    static Entityset::PagedChallenge toEntity(const Endpointry::ChallengesResultDTO& dto);

private:
    static Entityset::PagedChallenge::Extra extra(const Endpointry::OffsetPaginationWithChallengeCountsExtraDTO& dto);
};

} // namespace TesselAppBase
