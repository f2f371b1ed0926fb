#include "TesselAppBase/Main/Entities/Mappers/FeedSeasonalRecipesCollectionMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedSeasonalRecipeMapper.hpp"

namespace TesselAppBase {

Entityset::FeedSeasonalRecipesCollection FeedSeasonalRecipesCollectionMapper::toEntity(const Endpointry::FeedSeasonalRecipesCarouselDTO& dto) {
    std::vector<Entityset::FeedSeasonalRecipe> elements;
    elements.reserve(dto.recipes.size());
    for (const auto& element : dto.recipes) elements.push_back(FeedSeasonalRecipeMapper::toEntity(element));
    return Entityset::FeedSeasonalRecipesCollection{
        .id = dto.reference.id,
        .title = dto.title,
        .recipes = std::move(elements),
        .searchQuery = dto.searchQuery,
    };
}

} // namespace TesselAppBase
