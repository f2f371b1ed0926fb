#pragma once

#include "Outside/Endpointry/DTOs/FeedSeasonalRecipeDTO.hpp"
#include "Outside/Entityset/FeedSeasonalRecipe.hpp"

namespace TesselAppBase {

// Seasonal recipes; a missing title becomes the empty text. Passes on a reaction count's throw.
struct FeedSeasonalRecipeMapper {
    FeedSeasonalRecipeMapper() = delete;

    static Entityset::FeedSeasonalRecipe toEntity(const Endpointry::FeedSeasonalRecipeDTO& dto);
};

} // namespace TesselAppBase
