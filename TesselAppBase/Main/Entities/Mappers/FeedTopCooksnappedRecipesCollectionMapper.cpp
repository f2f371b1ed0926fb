#include "TesselAppBase/Main/Entities/Mappers/FeedTopCooksnappedRecipesCollectionMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedRecipeWithCooksnapsMapper.hpp"

namespace TesselAppBase {

Entityset::FeedTopCooksnappedRecipesCollection FeedTopCooksnappedRecipesCollectionMapper::toEntity(const Endpointry::FeedTopCooksnappedRecipesCollectionDTO& dto) {
    std::vector<Entityset::FeedRecipeWithCooksnaps> elements;
    elements.reserve(dto.recipes.size());
    for (const auto& element : dto.recipes) elements.push_back(FeedRecipeWithCooksnapsMapper::toEntity(element));
    return Entityset::FeedTopCooksnappedRecipesCollection{
        .id = dto.reference.id,
        .title = dto.title,
        .subtitle = dto.subtitle,
        .recipes = std::move(elements),
    };
}

} // namespace TesselAppBase
