#pragma once

#include "Outside/Endpointry/DTOs/OffsetPaginationExtraDTO.hpp"
#include "Outside/Endpointry/DTOs/PopularSearchRecipeWithCooksnapsDTO.hpp"
#include "Outside/Endpointry/DTOs/RecipeDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// The extra of a recipe search page: the offset extra plus what the search found out about the
// query. The pagination sits beside the metadata on the wire, so it is decoded by hand.
struct OffsetPaginationWithRecipeSearchMetadataExtraDTO {
    OffsetPaginationExtraDTO pagination{};
    std::optional<std::vector<std::string>> spellingSuggestions{};
    std::optional<std::string> queryType{};
    std::optional<std::vector<std::int64_t>> bookmarkedRecipeIds{};
    std::optional<std::vector<PopularSearchRecipeWithCooksnapsDTO>> popularCooksnapPreviews{};
    std::optional<RecipeDTO> popularRecipe{};
    std::optional<std::string> popularRecipeSubtitle{};

    friend bool operator==(const OffsetPaginationWithRecipeSearchMetadataExtraDTO&,
                           const OffsetPaginationWithRecipeSearchMetadataExtraDTO&) = default;

    // Keys "total_count" and "links" (required); "spelling_suggestions", "query_type",
    // "bookmarked_recipe_ids", "popular_cooksnap_previews", "popular_recipe" and
    // "popular_recipe_subtitle" (optional).
    static OffsetPaginationWithRecipeSearchMetadataExtraDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
