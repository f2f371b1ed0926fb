/*
 * Decodes a comment tree by reading the same object twice.
 */
#include "Outside/Endpointry/DTOs/CommentDTO.hpp"

#include <utility>

namespace Endpointry {

CommentDTO CommentDTO::decode(Foundation::Decoder& decoder) {
    CommentDTO dto{decoder.singleValueContainer().decode<BaseCommentDTO>()};
    // Each reply comes back through this decode, so nesting ends where "replies" is absent, null
    // or empty.
    dto.replies = decoder.container().decodeIfPresent<std::vector<CommentDTO>>("replies");
    return dto;
}

} // namespace Endpointry
