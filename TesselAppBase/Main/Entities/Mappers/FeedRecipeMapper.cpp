#include "TesselAppBase/Main/Entities/Mappers/FeedRecipeMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/IngredientMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/MentionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ReactionCountMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/StepAttachmentMapper.hpp"

namespace TesselAppBase {

namespace {

template <class Model, class DTO, class Map>
std::vector<Model> mapAll(const std::vector<DTO>& dtos, Map map) {
    std::vector<Model> models;
    models.reserve(dtos.size());
    for (const auto& dto : dtos) models.push_back(map(dto));
    return models;
}

} // namespace

Entityset::FeedRecipe FeedRecipeMapper::toEntity(const Endpointry::FeedRecipeDTO& dto, const Entityset::FeedUser& user) {
    // Reaction counts first: the only step that can throw.
    auto reactionCounts = mapAll<Entityset::ReactionCount>(
        dto.reactionCounts, [](const auto& count) { return ReactionCountMapper::toEntity(count); });
    return Entityset::FeedRecipe{
        .id = dto.id,
        .user = user,
        .title = dto.title.value_or(std::string()),
        .story = dto.story,
        .cookingTime = dto.cookingTime,
        .image = dto.image ? std::optional(ImageMapper::toEntity(*dto.image)) : std::nullopt,
        .imageHorizontalOffset = dto.imageHorizontalOffset,
        .imageVerticalOffset = dto.imageVerticalOffset,
        .url = dto.url,
        .stepAttachments = mapAll<Entityset::StepAttachment>(
            dto.stepAttachments, [](const auto& attachment) { return StepAttachmentMapper::toEntity(attachment); }),
        .publishedAt = dto.publishedAt,
        .viewCount = dto.viewCount.value_or(0),
        .bookmarksCount = dto.bookmarksCount,
        .feedbacksCount = dto.feedbacksCount,
        .reactionCounts = std::move(reactionCounts),
        .ingredients = mapAll<Entityset::Ingredient>(
            dto.ingredients, [](const auto& ingredient) { return IngredientMapper::toEntity(ingredient); }),
        .mentions = mapAll<Entityset::Mention>(dto.mentions,
                                               [](const auto& mention) { return MentionMapper::toEntity(mention); }),
    };
}

} // namespace TesselAppBase
