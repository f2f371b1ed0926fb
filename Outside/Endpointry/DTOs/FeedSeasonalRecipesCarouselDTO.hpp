#pragma once

#include "Outside/Endpointry/DTOs/FeedSeasonalRecipeDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemExtraDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <string>
#include <vector>

namespace Endpointry {

// A feed carousel of recipes in season, with the search that shows more.
// Its own reference is the object's own "id" and "type".
struct FeedSeasonalRecipesCarouselDTO {
    FeedItemExtraDTO reference{};
    std::string title{};
    std::vector<FeedSeasonalRecipeDTO> recipes{};
    std::string searchQuery{};

    friend bool operator==(const FeedSeasonalRecipesCarouselDTO&, const FeedSeasonalRecipesCarouselDTO&) = default;

    // Keys "id", "type", "title", "recipes", "search_query".
    static FeedSeasonalRecipesCarouselDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
