/*
 * Turns a seasonal recipes carousel into a collection entity, mapping its recipes before anything
 * is assembled. Title and search query are passed on as sent, and no index of the page is needed.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedSeasonalRecipesCollectionMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedSeasonalRecipeMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

Entityset::FeedSeasonalRecipesCollection FeedSeasonalRecipesCollectionMapper::toEntity(const Endpointry::FeedSeasonalRecipesCarouselDTO& dto) {
    auto elements = detail::mapList<FeedSeasonalRecipeMapper>(dto.recipes);
    return Entityset::FeedSeasonalRecipesCollection{
        .id = dto.reference.id,
        .title = dto.title,
        .recipes = std::move(elements),
        .searchQuery = dto.searchQuery,
    };
}

} // namespace TesselAppBase
