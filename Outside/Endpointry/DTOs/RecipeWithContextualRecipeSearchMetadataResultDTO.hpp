/*
 * Pairs a page of full recipes with the search extra, as the sibling keys "result" and "extra".
 */
#pragma once

#include "Outside/Endpointry/DTOs/OffsetPaginationWithRecipeSearchMetadataExtraDTO.hpp"
#include "Outside/Endpointry/DTOs/RecipeDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <vector>

namespace Endpointry {

// An offset page of recipe search results with the search's metadata.
struct RecipeWithContextualRecipeSearchMetadataResultDTO {
    // RecipeDTO decodes itself by hand, while the list around it can simply start empty.
    std::vector<RecipeDTO> result{};
    // Brings its own decode, in which the total count and links are required and the search
    // findings optional.
    OffsetPaginationWithRecipeSearchMetadataExtraDTO extra{};

    friend bool operator==(const RecipeWithContextualRecipeSearchMetadataResultDTO&,
                           const RecipeWithContextualRecipeSearchMetadataResultDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("result", &RecipeWithContextualRecipeSearchMetadataResultDTO::result),
        Foundation::key("extra", &RecipeWithContextualRecipeSearchMetadataResultDTO::extra));
};

} // namespace Endpointry
