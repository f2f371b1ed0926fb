/*
 * Maps the short form of a cooksnap, which has no recipe and no edit time, with its author going
 * through FeedUserMapper.
 */
#include "TesselAppBase/Main/Entities/Mappers/CooksnapPreviewMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CommentAttachmentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedUserMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::CooksnapPreview CooksnapPreviewMapper::toEntity(const Endpointry::CooksnapPreviewDTO& dto) {
    // The same attachment mapper as for full cooksnaps, so an image looks alike in both forms.
    auto attachments = detail::mapList<CommentAttachmentMapper>(dto.attachments);
    return Entityset::CooksnapPreview{
        .id = dto.id,
        .body = dto.body.value_or(std::string()),
        .attachments = std::move(attachments),
        .createdAt = dto.createdAt,
        .user = FeedUserMapper::toEntity(dto.user),
    };
}

} // namespace TesselAppBase
