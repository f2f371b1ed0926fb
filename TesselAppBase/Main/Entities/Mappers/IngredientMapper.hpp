#pragma once

#include "Outside/Endpointry/DTOs/FeedIngredientDTO.hpp"
#include "Outside/Endpointry/DTOs/IngredientDTO.hpp"
#include "Outside/Entityset/Ingredient.hpp"

namespace TesselAppBase {

// Ingredient lines; a missing name or quantity becomes the empty text.
struct IngredientMapper {
    IngredientMapper() = delete;

    static Entityset::Ingredient toEntity(const Endpointry::IngredientDTO& dto);
    // The feed's form has no combined line and no links: both stay empty. Only the feed mappers
    // of this library use it.
    static Entityset::Ingredient toEntity(const Endpointry::FeedIngredientDTO& dto);
};

} // namespace TesselAppBase
