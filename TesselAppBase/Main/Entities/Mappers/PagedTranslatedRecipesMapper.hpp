#pragma once

#include "Outside/Endpointry/DTOs/TranslatedRecipesResultDTO.hpp"
#include "Outside/Entityset/PagedTranslatedRecipes.hpp"

namespace TesselAppBase {

// The page of latest translated recipes, in the API's order; the extra is always set.
struct PagedTranslatedRecipesMapper {
    PagedTranslatedRecipesMapper() = delete;

    static Entityset::PagedTranslatedRecipes toEntity(const Endpointry::TranslatedRecipesResultDTO& dto);
};

} // namespace TesselAppBase
