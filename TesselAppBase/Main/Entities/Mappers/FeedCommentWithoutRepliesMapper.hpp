#pragma once

#include "Outside/Endpointry/DTOs/CommentWithoutRepliesDTO.hpp"
#include "Outside/Entityset/CommentWithoutReplies.hpp"

namespace TesselAppBase {

// Reply-less comments of a cooksnaps collection; a missing body becomes the empty text.
struct CommentWithoutRepliesMapper {
    CommentWithoutRepliesMapper() = delete;

    static Entityset::CommentWithoutReplies toEntity(const Endpointry::CommentWithoutRepliesDTO& dto);
};

} // namespace TesselAppBase
