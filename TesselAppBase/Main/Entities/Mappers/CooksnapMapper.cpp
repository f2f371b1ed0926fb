/*
 * Maps a full cooksnap, its attachments through the mapper that comments use too, and its recipe
 * as a preview with author.
 */
#include "TesselAppBase/Main/Entities/Mappers/CooksnapMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CommentAttachmentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeWithAuthorPreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserThumbnailMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::Cooksnap CooksnapMapper::toEntity(const Endpointry::CooksnapDTO& dto) {
    // Mapped ahead of the result and then moved into it, which spares a copy of the list.
    auto attachments = detail::mapList<CommentAttachmentMapper>(dto.attachments);
    // An absent body and an empty one both end as the empty text, so readers of the model cannot
    // tell them apart.
    return Entityset::Cooksnap{
        .id = dto.id,
        .body = dto.body.value_or(std::string()),
        .user = UserThumbnailMapper::toEntity(dto.user),
        .createdAt = dto.createdAt,
        .editedAt = dto.editedAt,
        .attachments = std::move(attachments),
        .recipe = RecipeWithAuthorPreviewMapper::toEntity(dto.recipe),
    };
}

} // namespace TesselAppBase
