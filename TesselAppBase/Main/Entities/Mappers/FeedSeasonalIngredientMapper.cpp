#include "TesselAppBase/Main/Entities/Mappers/FeedSeasonalIngredientMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedSeasonalRecipeMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"

namespace TesselAppBase {

Entityset::FeedSeasonalIngredient FeedSeasonalIngredientMapper::toEntity(const Endpointry::FeedSeasonalIngredientDTO& dto) {
    std::vector<Entityset::FeedSeasonalRecipe> recipes;
    recipes.reserve(dto.recipes.size());
    for (const auto& element : dto.recipes) recipes.push_back(FeedSeasonalRecipeMapper::toEntity(element));
    return Entityset::FeedSeasonalIngredient{
        .id = dto.id,
        .title = dto.title,
        .subtitle = dto.subtitle,
        .name = dto.name,
        .searchQuery = dto.searchQuery,
        .image = ImageMapper::toEntity(dto.image),
        .recipes = std::move(recipes),
    };
}

} // namespace TesselAppBase
