/*
 * Describes a picture that belongs to a comment, decoded through a key table into a record that
 * can start out empty.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>

namespace Endpointry {

// An image attached to a comment.
struct CommentAttachmentDTO {
    std::int64_t id = 0;
    // Read from "comment_id"; the owning comment is named by its id only, so the record holds no
    // link back to it.
    std::int64_t commentId = 0;
    ImageDTO image{};

    friend bool operator==(const CommentAttachmentDTO&, const CommentAttachmentDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &CommentAttachmentDTO::id),
                                                              Foundation::key("comment_id", &CommentAttachmentDTO::commentId),
                                                              Foundation::key("image", &CommentAttachmentDTO::image));
};

} // namespace Endpointry
