/*
 * Decodes a comment payload in two steps over one decoder: the base comment first, then the added
 * "type" key.
 */
#include "Outside/Endpointry/DTOs/InboxItemCommentDTO.hpp"

namespace Endpointry {

InboxItemCommentDTO InboxItemCommentDTO::decode(Foundation::Decoder& decoder) {
    InboxItemCommentDTO dto;
    static_cast<CommentDTO&>(dto) = decoder.singleValueContainer().decode<CommentDTO>();
    dto.type = decoder.container().decodeIfPresent<std::string>("type");
    return dto;
}

} // namespace Endpointry
