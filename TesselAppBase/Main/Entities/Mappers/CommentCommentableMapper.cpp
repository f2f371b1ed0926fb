/*
 * Maps the item under a comment, sending its user and its optional image through their own mappers
 * and bridging its kind by raw text.
 */
#include "TesselAppBase/Main/Entities/Mappers/CommentCommentableMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserThumbnailMapper.hpp"

namespace TesselAppBase {

Entityset::Comment::Commentable CommentCommentableMapper::toEntity(const Endpointry::CommentableDTO& dto) {
    using Model = Entityset::Comment::Commentable::Model;
    // fromRawValue gives no value for a text without a matching kind, and value_or then supplies
    // Model::unknown.
    return Entityset::Comment::Commentable{
        .id = dto.id,
        .heading = dto.heading,
        .model = Model::fromRawValue(dto.model.rawValue()).value_or(Model::unknown),
        .user = UserThumbnailMapper::toEntity(dto.user),
        .image = detail::mapOptional<ImageMapper>(dto.image),
    };
}

} // namespace TesselAppBase
