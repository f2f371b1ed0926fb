/*
 * Holds a comment as feed data carries it, both as a side-loaded object and as an entry in a
 * cook's latest cooksnaps. The struct has no author member, so a reader needs the surrounding data
 * to tell who wrote it.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ClickActionDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedCommentAttachmentDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// A comment side-loaded with a feed page; its author is the actor of the activity about it.
struct FeedCommentDTO {
    std::int64_t id = 0;
    // Optional, so a comment that has just attachments can be told from one with a text.
    std::optional<std::string> body{};
    Foundation::Date createdAt{};
    std::optional<ClickActionDTO> clickAction{};
    std::optional<std::string> cursor{};
    std::vector<FeedCommentAttachmentDTO> attachments{};
    // Sent as its own number; the comments it counts are not part of this struct.
    std::int64_t commentsCount = 0;

    friend bool operator==(const FeedCommentDTO&, const FeedCommentDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &FeedCommentDTO::id), Foundation::key("body", &FeedCommentDTO::body),
        Foundation::key("created_at", &FeedCommentDTO::createdAt),
        Foundation::key("click_action", &FeedCommentDTO::clickAction), Foundation::key("cursor", &FeedCommentDTO::cursor),
        Foundation::key("attachments", &FeedCommentDTO::attachments),
        Foundation::key("comments_count", &FeedCommentDTO::commentsCount));
};

} // namespace Endpointry
