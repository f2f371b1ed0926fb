#pragma once

#include "Outside/Endpointry/DTOs/RecipeDTO.hpp"
#include "Outside/Endpointry/DTOs/RecipeResultDTO.hpp"
#include "Outside/Entityset/Recipe.hpp"

namespace TesselAppBase {

// Full recipes. Optional texts stay absent (never empty); lists keep the API's order.
struct RecipeMapper {
    RecipeMapper() = delete;

    static Entityset::Recipe toEntity(const Endpointry::RecipeDTO& dto);
    // The recipe the result carries, mapped as above.
    static Entityset::Recipe toEntity(const Endpointry::RecipeResultDTO& dto);
};

} // namespace TesselAppBase
