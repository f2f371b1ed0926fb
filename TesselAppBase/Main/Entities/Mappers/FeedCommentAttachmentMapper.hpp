/*
 * Builds a feed comment's attachment from either transfer form, with one overload for each. It
 * reads the same two forms as CommentAttachmentMapper but produces the feed's own attachment type.
 */
#pragma once

#include "Outside/Endpointry/DTOs/CommentAttachmentDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedCommentAttachmentDTO.hpp"
#include "Outside/Entityset/FeedCommentAttachment.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"

namespace TesselAppBase {

// Both forms of a comment's image give the same feed attachment.
struct FeedCommentAttachmentMapper {
    FeedCommentAttachmentMapper() = delete;

    static Entityset::FeedCommentAttachment toEntity(const Endpointry::FeedCommentAttachmentDTO& dto) {
        return Entityset::FeedCommentAttachment{
            .id = dto.id, .commentId = dto.commentId, .image = ImageMapper::toEntity(dto.image)};
    }
    // Takes the same three fields as the overload above; a change to one has to be made in both to
    // keep the results equal.
    static Entityset::FeedCommentAttachment toEntity(const Endpointry::CommentAttachmentDTO& dto) {
        return Entityset::FeedCommentAttachment{
            .id = dto.id, .commentId = dto.commentId, .image = ImageMapper::toEntity(dto.image)};
    }
};

} // namespace TesselAppBase
