#pragma once

#include "Outside/Endpointry/DTOs/OffsetPaginationExtraDTO.hpp"
#include "Outside/Endpointry/DTOs/RecipePreviewDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <vector>

namespace Endpointry {

// One page of the user's recipes that may be entered in a challenge.
struct EligibleRecipesResultDTO {
    std::vector<RecipePreviewDTO> result{};
    OffsetPaginationExtraDTO extra{};

    friend bool operator==(const EligibleRecipesResultDTO&, const EligibleRecipesResultDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("result", &EligibleRecipesResultDTO::result),
                               Foundation::key("extra", &EligibleRecipesResultDTO::extra));
};

} // namespace Endpointry
