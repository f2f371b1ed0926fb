#include "TesselAppBase/Main/Entities/Mappers/IngredientMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/RecipeLinkMapper.hpp"

namespace TesselAppBase {

Entityset::Ingredient IngredientMapper::toEntity(const Endpointry::IngredientDTO& dto) {
    std::vector<Entityset::RecipeLink> links;
    links.reserve(dto.recipeLinks.size());
    for (const auto& link : dto.recipeLinks)
        links.push_back(RecipeLinkMapper::toEntity(link));
    return Entityset::Ingredient{
        .id = dto.id,
        .name = dto.name.value_or(std::string()),
        .quantity = dto.quantity.value_or(std::string()),
        .quantityAndName = dto.quantityAndName,
        .isHeadline = dto.isHeadline,
        .recipeLinks = std::move(links),
    };
}

Entityset::Ingredient IngredientMapper::toEntity(const Endpointry::FeedIngredientDTO& dto) {
    return Entityset::Ingredient{
        .id = dto.id,
        .name = dto.name.value_or(std::string()),
        .quantity = dto.quantity.value_or(std::string()),
        .isHeadline = dto.isHeadline,
    };
}

} // namespace TesselAppBase
