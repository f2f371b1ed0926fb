#pragma once

#include "Outside/Endpointry/DTOs/RecipeWithContextualRecipeSearchMetadataResultDTO.hpp"
#include "Outside/Entityset/PagedRecipes.hpp"

namespace TesselAppBase {

// A recipe search page. Never fails: a query type the model does not know is left absent, and
// absent metadata stays absent rather than empty.
struct PagedRecipesMapper {
    PagedRecipesMapper() = delete;

    static Entityset::PagedRecipes toEntity(const Endpointry::RecipeWithContextualRecipeSearchMetadataResultDTO& dto);
};

} // namespace TesselAppBase
