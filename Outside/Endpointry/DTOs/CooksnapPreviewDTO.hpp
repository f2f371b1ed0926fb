/*
 * Holds the part of a cooksnap that fits inside a recipe: unlike CooksnapDTO it has no edit date
 * and no recipe of its own, so the enclosing recipe is not repeated within it.
 */
#pragma once

#include "Outside/Endpointry/DTOs/FeedCommentAttachmentDTO.hpp"
#include "Outside/Endpointry/DTOs/UserThumbnailDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// The short form of a cooksnap that a recipe carries.
struct CooksnapPreviewDTO {
    std::int64_t id = 0;
    std::optional<std::string> body{};
    Foundation::Date createdAt{};
    UserThumbnailDTO user{};
    // The feed form of an attachment, not the CommentAttachmentDTO of the full cooksnap, so the
    // two lists have different types.
    std::vector<FeedCommentAttachmentDTO> attachments{};

    friend bool operator==(const CooksnapPreviewDTO&, const CooksnapPreviewDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &CooksnapPreviewDTO::id), Foundation::key("body", &CooksnapPreviewDTO::body),
        Foundation::key("created_at", &CooksnapPreviewDTO::createdAt),
        Foundation::key("user", &CooksnapPreviewDTO::user),
        Foundation::key("attachments", &CooksnapPreviewDTO::attachments));
};

} // namespace Endpointry
