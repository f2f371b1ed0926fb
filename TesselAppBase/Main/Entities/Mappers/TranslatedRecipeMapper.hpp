#pragma once

#include "Outside/Endpointry/DTOs/TranslatedRecipeDTO.hpp"
#include "Outside/Entityset/TranslatedRecipe.hpp"

namespace TesselAppBase {

// The card of a translated recipe: a few values of the recipe and the two language codes. A
// missing title becomes the empty text.
struct TranslatedRecipeMapper {
    TranslatedRecipeMapper() = delete;

    static Entityset::TranslatedRecipe toEntity(const Endpointry::TranslatedRecipeDTO& dto);
};

} // namespace TesselAppBase
