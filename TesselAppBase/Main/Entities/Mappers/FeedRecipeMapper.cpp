/*
 * Builds the full recipe entity from a side-loaded recipe and a user the caller has resolved
 * beforehand. It does no lookups of its own, so it has no part in the chain of references.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedRecipeMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/IngredientMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/MentionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ReactionCountMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/StepAttachmentMapper.hpp"

namespace TesselAppBase {

// The author is an argument, so in FeedItemDataMapper a throw while resolving it comes before any
// from the reaction counts.
Entityset::FeedRecipe FeedRecipeMapper::toEntity(const Endpointry::FeedRecipeDTO& dto, const Entityset::FeedUser& user) {
    // Reaction counts first: the only step that can throw.
    auto reactionCounts = detail::mapList<ReactionCountMapper>(dto.reactionCounts);
    // Only title and view count get a default. A missing story is passed on as missing, where the
    // recipe preview turns it into the empty text, and a missing image stays missing.
    return Entityset::FeedRecipe{
        .id = dto.id,
        .user = user,
        .title = dto.title.value_or(std::string()),
        .story = dto.story,
        .cookingTime = dto.cookingTime,
        .image = detail::mapOptional<ImageMapper>(dto.image),
        .imageHorizontalOffset = dto.imageHorizontalOffset,
        .imageVerticalOffset = dto.imageVerticalOffset,
        .url = dto.url,
        .stepAttachments = detail::mapList<StepAttachmentMapper>(dto.stepAttachments),
        .publishedAt = dto.publishedAt,
        .viewCount = dto.viewCount.value_or(0),
        .bookmarksCount = dto.bookmarksCount,
        .feedbacksCount = dto.feedbacksCount,
        .reactionCounts = std::move(reactionCounts),
        .ingredients = detail::mapList<IngredientMapper>(dto.ingredients),
        .mentions = detail::mapList<MentionMapper>(dto.mentions),
    };
}

} // namespace TesselAppBase
