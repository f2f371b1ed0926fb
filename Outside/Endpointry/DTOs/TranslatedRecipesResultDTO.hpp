/*
 * Carries translated recipes with their paging data. Coding keys suffice here although the
 * elements are decoded by hand, because an empty vector is a valid starting value for the page
 * where a single recipe has none.
 */
#pragma once

#include "Outside/Endpointry/DTOs/OffsetPaginationExtraDTO.hpp"
#include "Outside/Endpointry/DTOs/TranslatedRecipeDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <vector>

namespace Endpointry {

// One page of the latest translated recipes.
struct TranslatedRecipesResultDTO {
    std::vector<TranslatedRecipeDTO> result{};
    OffsetPaginationExtraDTO extra{};

    friend bool operator==(const TranslatedRecipesResultDTO&, const TranslatedRecipesResultDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("result", &TranslatedRecipesResultDTO::result),
                               Foundation::key("extra", &TranslatedRecipesResultDTO::extra));
};

} // namespace Endpointry
