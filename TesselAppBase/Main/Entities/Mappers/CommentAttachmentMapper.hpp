/*
 * Builds a comment attachment from either of two transfer types, with one overload for each; the
 * argument's type picks the overload, and the picture goes through ImageMapper in both.
 */
#pragma once

#include "Outside/Endpointry/DTOs/CommentAttachmentDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedCommentAttachmentDTO.hpp"
#include "Outside/Entityset/CommentAttachment.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"

namespace TesselAppBase {

// Comment images, from either form the API sends them in; one rule for both.
struct CommentAttachmentMapper {
    CommentAttachmentMapper() = delete;

    static Entityset::CommentAttachment toEntity(const Endpointry::CommentAttachmentDTO& dto) {
        return Entityset::CommentAttachment{
            .id = dto.id, .commentId = dto.commentId, .image = ImageMapper::toEntity(dto.image)};
    }

    // Has to stay field for field the same as the overload above, or an image would map
    // differently depending on the form it came in.
    static Entityset::CommentAttachment toEntity(const Endpointry::FeedCommentAttachmentDTO& dto) {
        return Entityset::CommentAttachment{
            .id = dto.id, .commentId = dto.commentId, .image = ImageMapper::toEntity(dto.image)};
    }
};

} // namespace TesselAppBase
