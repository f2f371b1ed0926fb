/*
 * Builds the full Recipe entity from its DTO, directly or unwrapped from a single-recipe result.
 * Plain fields are copied, while the author, image, origin and lists go through their own mappers.
 * PagedRecipesMapper uses it for each recipe of a search page and for the popular recipe.
 */
#include "TesselAppBase/Main/Entities/Mappers/RecipeMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/IngredientMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/MentionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/OriginMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeCategoryMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/SearchCategoryKeywordMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/StepMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"

#include <vector>

namespace TesselAppBase {

Entityset::Recipe RecipeMapper::toEntity(const Endpointry::RecipeDTO& dto) {
    // All fields are read through the base type, so anything RecipeDTO adds to it is not mapped.
    const Endpointry::BaseRecipeDTO& recipe = dto;
    // Designated initializers must follow the order in which Recipe declares its fields, or this
    // does not compile. Nothing is caught here, so a nested mapper that throws would also break
    // the promise of PagedRecipesMapper never to fail.
    return Entityset::Recipe{
        .id = recipe.id,
        .title = recipe.title,
        .serving = recipe.serving,
        .cookingTime = recipe.cookingTime,
        .image = detail::mapOptional<ImageMapper>(recipe.image),
        .imageHorizontalOffset = recipe.imageHorizontalOffset,
        .imageVerticalOffset = recipe.imageVerticalOffset,
        .href = recipe.href,
        .story = recipe.story,
        .origin = detail::mapOptional<OriginMapper>(recipe.geolocation),
        .createdAt = recipe.createdAt,
        .updatedAt = recipe.updatedAt,
        .publishedAt = recipe.publishedAt,
        .editedAt = recipe.editedAt,
        .ingredients = detail::mapList<IngredientMapper>(recipe.ingredients),
        .steps = detail::mapList<StepMapper>(recipe.steps),
        .user = UserMapper::toEntity(recipe.user),
        .cooksnapsCount = recipe.cooksnapsCount,
        .commentsCount = recipe.commentsCount,
        .mentions = detail::mapList<MentionMapper>(recipe.mentions),
        .hallOfFame = recipe.hallOfFame,
        .searchCategoryKeywords = detail::mapList<SearchCategoryKeywordMapper>(recipe.searchCategoryKeywords),
        .recipeCategories = detail::mapList<RecipeCategoryMapper>(recipe.recipeCategories),
    };
}

// Only the result is read; anything else in the DTO is left behind.
Entityset::Recipe RecipeMapper::toEntity(const Endpointry::RecipeResultDTO& dto) { return toEntity(dto.result); }

} // namespace TesselAppBase
