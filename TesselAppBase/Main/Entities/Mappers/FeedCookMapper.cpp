/*
 * Maps a cook from the feed together with the latest cooksnaps and recipes, which are resolved
 * against the side-loaded items. One overload wraps the raw item list in an index and forwards to
 * the other, which does the mapping.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedCookMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedCooksnapPreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedRecipePreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedSideLoadedData.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

Entityset::FeedCook FeedCookMapper::toEntity(const Endpointry::FeedCookDTO& dto,
                                  const std::vector<Endpointry::FeedItemPolymorphicDTO>& data) {
    // The index is local to this call; a caller that maps several cooks from the same data can
    // build one and use the other overload.
    FeedSideLoadedData index(data);
    return toEntity(dto, index);
}

Entityset::FeedCook FeedCookMapper::toEntity(const Endpointry::FeedCookDTO& dto, FeedSideLoadedData& data) {
    // Both lists share the one index, and the cooksnaps are mapped first, so an error thrown there
    // comes before any from the recipes.
    auto cooksnaps = detail::compactMapList<FeedCooksnapPreviewMapper>(dto.latestCooksnaps, data);
    auto recipes = detail::mapList<FeedRecipePreviewMapper>(dto.latestRecipes, data);
    // The published counts are copied from the transfer object and not derived from the two lists,
    // so they need not equal the lists' sizes.
    return Entityset::FeedCook{
        .id = dto.id,
        .kitovaId = dto.kitovaId,
        .name = dto.name.value_or(std::string()),
        .image = detail::mapOptional<ImageMapper>(dto.image),
        .publishedCooksnapsCount = dto.publishedCooksnapsCount,
        .publishedRecipesCount = dto.publishedRecipesCount,
        .latestCooksnaps = std::move(cooksnaps),
        .latestRecipes = std::move(recipes),
    };
}

} // namespace TesselAppBase
