/*
 * Joins a cook's cooksnap with a preview of a recipe found on the page. The comment itself is not
 * asked which recipe it belongs to: the index supplies it, and the recipe preview then resolves
 * its author through the same index.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedCooksnapPreviewMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedCommentAttachmentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedRecipePreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedSideLoadedData.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

std::optional<Entityset::FeedCooksnapPreview> FeedCooksnapPreviewMapper::toEntity(const Endpointry::FeedCommentDTO& dto,
                                  const std::vector<Endpointry::FeedItemPolymorphicDTO>& data) {
    FeedSideLoadedData index(data);
    return toEntity(dto, index);
}

std::optional<Entityset::FeedCooksnapPreview> FeedCooksnapPreviewMapper::toEntity(const Endpointry::FeedCommentDTO& dto, FeedSideLoadedData& data) {
    const auto* recipe = data.firstRecipe();
    // Checked before the attachments, so a cooksnap that will be dropped anyway does no mapping
    // work and cannot fail on its contents.
    if (!recipe) return std::nullopt;
    auto attachments = detail::mapList<FeedCommentAttachmentMapper>(dto.attachments);
    return Entityset::FeedCooksnapPreview{
        .id = dto.id,
        .body = dto.body.value_or(std::string()),
        .attachments = std::move(attachments),
        .recipe = FeedRecipePreviewMapper::toEntity(*recipe, data),
    };
}

} // namespace TesselAppBase
