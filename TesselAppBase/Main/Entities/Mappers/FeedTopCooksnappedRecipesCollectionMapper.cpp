/*
 * Turns a collection of top cooksnapped recipes into its entity, mapping the recipes through
 * FeedRecipeWithCooksnapsMapper before the result is put together; title and subtitle are copied
 * as they come, with no default text put in.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedTopCooksnappedRecipesCollectionMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedRecipeWithCooksnapsMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

Entityset::FeedTopCooksnappedRecipesCollection FeedTopCooksnappedRecipesCollectionMapper::toEntity(const Endpointry::FeedTopCooksnappedRecipesCollectionDTO& dto) {
    auto elements = detail::mapList<FeedRecipeWithCooksnapsMapper>(dto.recipes);
    return Entityset::FeedTopCooksnappedRecipesCollection{
        .id = dto.reference.id,
        .title = dto.title,
        .subtitle = dto.subtitle,
        .recipes = std::move(elements),
    };
}

} // namespace TesselAppBase
