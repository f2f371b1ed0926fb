/*
 * Builds the short form of a recipe, resolving its author through the page's index and copying the
 * rest from the recipe itself.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedRecipePreviewMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedItemDataMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedSideLoadedData.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/IngredientMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

Entityset::FeedRecipePreview FeedRecipePreviewMapper::toEntity(const Endpointry::FeedRecipeDTO& dto,
                                  const std::vector<Endpointry::FeedItemPolymorphicDTO>& data) {
    // A fresh index knows of no object being resolved. Code already inside a chain must pass its
    // own index to the other overload, or circles and depth go unnoticed.
    FeedSideLoadedData index(data);
    return toEntity(dto, index);
}

Entityset::FeedRecipePreview FeedRecipePreviewMapper::toEntity(const Endpointry::FeedRecipeDTO& dto, FeedSideLoadedData& data) {
    // The author first: its throw leaves before anything else is mapped.
    std::optional<Entityset::FeedUser> user = FeedItemDataMapper::designatedUser(dto.user, data);
    auto ingredients = detail::mapList<IngredientMapper>(dto.ingredients);
    // The user stays empty when the reference designates nothing, an object of another kind or one
    // already on the chain; the preview is kept all the same.
    return Entityset::FeedRecipePreview{
        .id = dto.id,
        .image = detail::mapOptional<ImageMapper>(dto.image),
        .user = std::move(user),
        .title = dto.title.value_or(std::string()),
        .story = dto.story.value_or(std::string()),
        .ingredients = std::move(ingredients),
    };
}

} // namespace TesselAppBase
