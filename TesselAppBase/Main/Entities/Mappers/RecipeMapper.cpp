#include "TesselAppBase/Main/Entities/Mappers/RecipeMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/IngredientMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/MentionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/OriginMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeCategoryMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/SearchCategoryKeywordMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/StepMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"

#include <vector>

namespace TesselAppBase {

namespace {

template <class Mapper, class DTO>
auto mapAll(const std::vector<DTO>& dtos) {
    std::vector<decltype(Mapper::toEntity(dtos.front()))> models;
    models.reserve(dtos.size());
    for (const auto& dto : dtos)
        models.push_back(Mapper::toEntity(dto));
    return models;
}

} // namespace

Entityset::Recipe RecipeMapper::toEntity(const Endpointry::RecipeDTO& dto) {
    const Endpointry::BaseRecipeDTO& recipe = dto;
    return Entityset::Recipe{
        .id = recipe.id,
        .title = recipe.title,
        .serving = recipe.serving,
        .cookingTime = recipe.cookingTime,
        .image = recipe.image ? std::optional(ImageMapper::toEntity(*recipe.image)) : std::nullopt,
        .imageHorizontalOffset = recipe.imageHorizontalOffset,
        .imageVerticalOffset = recipe.imageVerticalOffset,
        .href = recipe.href,
        .story = recipe.story,
        .origin = recipe.geolocation ? std::optional(OriginMapper::toEntity(*recipe.geolocation)) : std::nullopt,
        .createdAt = recipe.createdAt,
        .updatedAt = recipe.updatedAt,
        .publishedAt = recipe.publishedAt,
        .editedAt = recipe.editedAt,
        .ingredients = mapAll<IngredientMapper>(recipe.ingredients),
        .steps = mapAll<StepMapper>(recipe.steps),
        .user = UserMapper::toEntity(recipe.user),
        .cooksnapsCount = recipe.cooksnapsCount,
        .commentsCount = recipe.commentsCount,
        .mentions = mapAll<MentionMapper>(recipe.mentions),
        .hallOfFame = recipe.hallOfFame,
        .searchCategoryKeywords = mapAll<SearchCategoryKeywordMapper>(recipe.searchCategoryKeywords),
        .recipeCategories = mapAll<RecipeCategoryMapper>(recipe.recipeCategories),
    };
}

Entityset::Recipe RecipeMapper::toEntity(const Endpointry::RecipeResultDTO& dto) { return toEntity(dto.result); }

} // namespace TesselAppBase
