/*
 * Wraps a list of seasonal ingredients with the paging data that came beside it. The coding keys
 * name the two top-level JSON members, "result" and "extra", and each element then decodes by its
 * own type's rules.
 */
#pragma once

#include "Outside/Endpointry/DTOs/OffsetPaginationExtraDTO.hpp"
#include "Outside/Endpointry/DTOs/SeasonalIngredientPreviewDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <vector>

namespace Endpointry {

// One page of seasonal ingredients.
struct SeasonalIngredientPreviewResultDTO {
    std::vector<SeasonalIngredientPreviewDTO> result{};
    OffsetPaginationExtraDTO extra{};

    friend bool operator==(const SeasonalIngredientPreviewResultDTO&,
                           const SeasonalIngredientPreviewResultDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("result", &SeasonalIngredientPreviewResultDTO::result),
                               Foundation::key("extra", &SeasonalIngredientPreviewResultDTO::extra));
};

} // namespace Endpointry
