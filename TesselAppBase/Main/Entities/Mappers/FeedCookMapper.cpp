#include "TesselAppBase/Main/Entities/Mappers/FeedCookMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedCooksnapPreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedRecipePreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedSideLoadedData.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"

namespace TesselAppBase {

Entityset::FeedCook FeedCookMapper::toEntity(const Endpointry::FeedCookDTO& dto,
                                  const std::vector<Endpointry::FeedItemPolymorphicDTO>& data) {
    FeedSideLoadedData index(data);
    return toEntity(dto, index);
}

Entityset::FeedCook FeedCookMapper::toEntity(const Endpointry::FeedCookDTO& dto, FeedSideLoadedData& data) {
    std::vector<Entityset::FeedCooksnapPreview> cooksnaps;
    cooksnaps.reserve(dto.latestCooksnaps.size());
    for (const auto& cooksnap : dto.latestCooksnaps) {
        if (auto preview = FeedCooksnapPreviewMapper::toEntity(cooksnap, data)) cooksnaps.push_back(std::move(*preview));
    }
    std::vector<Entityset::FeedRecipePreview> recipes;
    recipes.reserve(dto.latestRecipes.size());
    for (const auto& recipe : dto.latestRecipes) recipes.push_back(FeedRecipePreviewMapper::toEntity(recipe, data));
    return Entityset::FeedCook{
        .id = dto.id,
        .kitovaId = dto.kitovaId,
        .name = dto.name.value_or(std::string()),
        .image = dto.image ? std::optional(ImageMapper::toEntity(*dto.image)) : std::nullopt,
        .publishedCooksnapsCount = dto.publishedCooksnapsCount,
        .publishedRecipesCount = dto.publishedRecipesCount,
        .latestCooksnaps = std::move(cooksnaps),
        .latestRecipes = std::move(recipes),
    };
}

} // namespace TesselAppBase
