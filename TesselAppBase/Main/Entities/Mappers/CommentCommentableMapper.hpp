#pragma once

#include "Outside/Endpointry/DTOs/CommentableDTO.hpp"
#include "Outside/Entityset/Comment.hpp"

namespace TesselAppBase {

// The item a comment is written on. A kind the model does not know becomes the catch-all kind.
struct CommentCommentableMapper {
    CommentCommentableMapper() = delete;

    static Entityset::Comment::Commentable toEntity(const Endpointry::CommentableDTO& dto);
};

} // namespace TesselAppBase
