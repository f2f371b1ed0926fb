#pragma once

#include "Outside/Endpointry/DTOs/SeasonalIngredientPreviewResultDTO.hpp"
#include "Outside/Entityset/PagedSeasonalIngredients.hpp"

namespace TesselAppBase {

// The page of seasonal ingredients, in the API's order; the extra is always set.
struct PagedSeasonalIngredientsMapper {
    PagedSeasonalIngredientsMapper() = delete;

    static Entityset::PagedSeasonalIngredients toEntity(const Endpointry::SeasonalIngredientPreviewResultDTO& dto);
};

} // namespace TesselAppBase
