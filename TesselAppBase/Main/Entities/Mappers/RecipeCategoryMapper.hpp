/*
 * Builds a RecipeCategory from its DTO; RecipeMapper uses it for each entry of a recipe's category
 * list.
 */
#pragma once

#include "Outside/Endpointry/DTOs/RecipeCategoryDTO.hpp"
#include "Outside/Entityset/RecipeCategory.hpp"

namespace TesselAppBase {

struct RecipeCategoryMapper {
    RecipeCategoryMapper() = delete;

    static Entityset::RecipeCategory toEntity(const Endpointry::RecipeCategoryDTO& dto) {
        return Entityset::RecipeCategory{.id = dto.id, .name = dto.name};
    }
};

} // namespace TesselAppBase
