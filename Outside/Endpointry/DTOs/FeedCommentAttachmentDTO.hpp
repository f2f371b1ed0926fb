/*
 * Describes an image together with the comment it belongs to, for use both nested in a comment and
 * as a side-loaded object of its own.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>

namespace Endpointry {

// An image attached to a comment, as a feed page side-loads it.
struct FeedCommentAttachmentDTO {
    std::int64_t id = 0;
    // Names the owning comment, which an attachment that arrives outside its comment could not
    // otherwise show.
    std::int64_t commentId = 0;
    ImageDTO image{};

    friend bool operator==(const FeedCommentAttachmentDTO&, const FeedCommentAttachmentDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &FeedCommentAttachmentDTO::id),
                                                              Foundation::key("comment_id", &FeedCommentAttachmentDTO::commentId),
                                                              Foundation::key("image", &FeedCommentAttachmentDTO::image));
};

} // namespace Endpointry
