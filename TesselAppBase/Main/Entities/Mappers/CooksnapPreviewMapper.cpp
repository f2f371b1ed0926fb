#include "TesselAppBase/Main/Entities/Mappers/CooksnapPreviewMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CommentAttachmentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedUserMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::CooksnapPreview CooksnapPreviewMapper::toEntity(const Endpointry::CooksnapPreviewDTO& dto) {
    std::vector<Entityset::CommentAttachment> attachments;
    attachments.reserve(dto.attachments.size());
    for (const auto& attachment : dto.attachments) attachments.push_back(CommentAttachmentMapper::toEntity(attachment));
    return Entityset::CooksnapPreview{
        .id = dto.id,
        .body = dto.body.value_or(std::string()),
        .attachments = std::move(attachments),
        .createdAt = dto.createdAt,
        .user = FeedUserMapper::toEntity(dto.user),
    };
}

} // namespace TesselAppBase
