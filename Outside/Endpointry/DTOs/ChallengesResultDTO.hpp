#pragma once

#include "Outside/Endpointry/DTOs/ContestDTO.hpp"
#include "Outside/Endpointry/DTOs/OffsetPaginationWithChallengeCountsExtraDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <vector>

namespace Endpointry {

// One page of challenges, with the counts of the whole list by state.
struct ChallengesResultDTO {
    std::vector<ContestDTO> result{};
    OffsetPaginationWithChallengeCountsExtraDTO extra{};

    friend bool operator==(const ChallengesResultDTO&, const ChallengesResultDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("result", &ChallengesResultDTO::result),
                                                              Foundation::key("extra", &ChallengesResultDTO::extra));
};

} // namespace Endpointry
