#pragma once

#include "Outside/Endpointry/DTOs/FeedSeasonalIngredientDTO.hpp"
#include "Outside/Entityset/FeedSeasonalIngredient.hpp"

namespace TesselAppBase {

// Seasonal ingredients, always with an image. The first recipe that throws fails the ingredient.
struct FeedSeasonalIngredientMapper {
    FeedSeasonalIngredientMapper() = delete;

    static Entityset::FeedSeasonalIngredient toEntity(const Endpointry::FeedSeasonalIngredientDTO& dto);
};

} // namespace TesselAppBase
