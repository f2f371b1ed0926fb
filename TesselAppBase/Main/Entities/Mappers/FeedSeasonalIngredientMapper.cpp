/*
 * Builds a seasonal ingredient with the recipes nested in it, without any lookup on the page.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedSeasonalIngredientMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedSeasonalRecipeMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

Entityset::FeedSeasonalIngredient FeedSeasonalIngredientMapper::toEntity(const Endpointry::FeedSeasonalIngredientDTO& dto) {
    // Mapped before the image and the entity, so a failing recipe ends the work early. The image
    // is mapped directly, not as an optional one.
    auto recipes = detail::mapList<FeedSeasonalRecipeMapper>(dto.recipes);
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
