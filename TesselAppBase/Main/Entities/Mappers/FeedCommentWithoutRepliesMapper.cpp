/*
 * Maps a comment to the model that has no place for replies. CommentMapper accepts the same
 * transfer type but gives a full comment with its replies absent, so the caller's choice of mapper
 * decides which model results.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedCommentWithoutRepliesMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CommentAttachmentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CommentCommentableMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"

namespace TesselAppBase {

Entityset::CommentWithoutReplies CommentWithoutRepliesMapper::toEntity(const Endpointry::CommentWithoutRepliesDTO& dto) {
    auto attachments = detail::mapList<CommentAttachmentMapper>(dto.attachments);
    // Label, click action, edit time and reply counts are not carried over.
    return Entityset::CommentWithoutReplies{
        .id = dto.id,
        .body = dto.body.value_or(std::string()),
        .attachments = std::move(attachments),
        .cursor = dto.cursor,
        .createdAt = dto.createdAt,
        .user = UserMapper::toEntity(dto.user),
        .commentable = CommentCommentableMapper::toEntity(dto.commentable),
    };
}

} // namespace TesselAppBase
