/*
 * Carries a list of tips with its paging data under the keys "result" and "extra". The page itself
 * uses coding keys, while each tip in it goes through TipDTO::decode.
 */
#pragma once

#include "Outside/Endpointry/DTOs/OffsetPaginationExtraDTO.hpp"
#include "Outside/Endpointry/DTOs/TipDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <vector>

namespace Endpointry {

// One page of cooking tips.
struct TipsResultDTO {
    std::vector<TipDTO> result{};
    OffsetPaginationExtraDTO extra{};

    friend bool operator==(const TipsResultDTO&, const TipsResultDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("result", &TipsResultDTO::result),
                                                              Foundation::key("extra", &TipsResultDTO::extra));
};

} // namespace Endpointry
