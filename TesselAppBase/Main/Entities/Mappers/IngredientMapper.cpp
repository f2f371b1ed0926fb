/*
 * Maps recipe and feed ingredients to one entity; only the recipe form brings recipe links, which
 * go through RecipeLinkMapper in their given order.
 */
#include "TesselAppBase/Main/Entities/Mappers/IngredientMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeLinkMapper.hpp"

namespace TesselAppBase {

// quantityAndName is copied from the DTO and not composed from the two defaulted texts.
Entityset::Ingredient IngredientMapper::toEntity(const Endpointry::IngredientDTO& dto) {
    auto links = detail::mapList<RecipeLinkMapper>(dto.recipeLinks);
    return Entityset::Ingredient{
        .id = dto.id,
        .name = dto.name.value_or(std::string()),
        .quantity = dto.quantity.value_or(std::string()),
        .quantityAndName = dto.quantityAndName,
        .isHeadline = dto.isHeadline,
        .recipeLinks = std::move(links),
    };
}

// The members left out of this initializer take their defaults, so a new entity field would be
// silently defaulted here too.
Entityset::Ingredient IngredientMapper::toEntity(const Endpointry::FeedIngredientDTO& dto) {
    return Entityset::Ingredient{
        .id = dto.id,
        .name = dto.name.value_or(std::string()),
        .quantity = dto.quantity.value_or(std::string()),
        .isHeadline = dto.isHeadline,
    };
}

} // namespace TesselAppBase
