/*
 * Builds a seasonal recipe from data it carries itself: the user comes as a thumbnail inside the
 * recipe, not as a reference to resolve.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedSeasonalRecipeMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ReactionCountMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserThumbnailMapper.hpp"

namespace TesselAppBase {

Entityset::FeedSeasonalRecipe FeedSeasonalRecipeMapper::toEntity(const Endpointry::FeedSeasonalRecipeDTO& dto) {
    // Kept ahead of the entity because this mapping can throw; the user and image are then not
    // mapped for nothing.
    auto reactionCounts = detail::mapList<ReactionCountMapper>(dto.reactionCounts);
    return Entityset::FeedSeasonalRecipe{
        .id = dto.id,
        .user = UserThumbnailMapper::toEntity(dto.user),
        .title = dto.title.value_or(std::string()),
        .image = detail::mapOptional<ImageMapper>(dto.image),
        .reactionCounts = std::move(reactionCounts),
    };
}

} // namespace TesselAppBase
