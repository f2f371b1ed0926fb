#pragma once

#include "Outside/Endpointry/DTOs/BaseCommentDTO.hpp"

namespace Endpointry {

// A comment sent without its replies: the base record. Decodes through its coding keys.
struct CommentWithoutRepliesDTO : BaseCommentDTO {
    friend bool operator==(const CommentWithoutRepliesDTO&, const CommentWithoutRepliesDTO&) = default;
};

} // namespace Endpointry
