#include "TesselAppBase/Main/Entities/Mappers/FeedRecipePreviewMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedItemDataMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedSideLoadedData.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/IngredientMapper.hpp"

namespace TesselAppBase {

Entityset::FeedRecipePreview FeedRecipePreviewMapper::toEntity(const Endpointry::FeedRecipeDTO& dto,
                                  const std::vector<Endpointry::FeedItemPolymorphicDTO>& data) {
    FeedSideLoadedData index(data);
    return toEntity(dto, index);
}

Entityset::FeedRecipePreview FeedRecipePreviewMapper::toEntity(const Endpointry::FeedRecipeDTO& dto, FeedSideLoadedData& data) {
    // The author first: its throw leaves before anything else is mapped.
    std::optional<Entityset::FeedUser> user = FeedItemDataMapper::designatedUser(dto.user, data);
    std::vector<Entityset::Ingredient> ingredients;
    ingredients.reserve(dto.ingredients.size());
    for (const auto& ingredient : dto.ingredients) ingredients.push_back(IngredientMapper::toEntity(ingredient));
    return Entityset::FeedRecipePreview{
        .id = dto.id,
        .image = dto.image ? std::optional(ImageMapper::toEntity(*dto.image)) : std::nullopt,
        .user = std::move(user),
        .title = dto.title.value_or(std::string()),
        .story = dto.story.value_or(std::string()),
        .ingredients = std::move(ingredients),
    };
}

} // namespace TesselAppBase
