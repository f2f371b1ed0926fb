#include "TesselAppBase/Main/Entities/Mappers/FeedSeasonalRecipeMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ReactionCountMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserThumbnailMapper.hpp"

namespace TesselAppBase {

Entityset::FeedSeasonalRecipe FeedSeasonalRecipeMapper::toEntity(const Endpointry::FeedSeasonalRecipeDTO& dto) {
    std::vector<Entityset::ReactionCount> reactionCounts;
    reactionCounts.reserve(dto.reactionCounts.size());
    for (const auto& element : dto.reactionCounts) reactionCounts.push_back(ReactionCountMapper::toEntity(element));
    return Entityset::FeedSeasonalRecipe{
        .id = dto.id,
        .user = UserThumbnailMapper::toEntity(dto.user),
        .title = dto.title.value_or(std::string()),
        .image = dto.image ? std::optional(ImageMapper::toEntity(*dto.image)) : std::nullopt,
        .reactionCounts = std::move(reactionCounts),
    };
}

} // namespace TesselAppBase
