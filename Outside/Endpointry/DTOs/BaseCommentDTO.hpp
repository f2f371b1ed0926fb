/*
 * Holds one comment with its author, the thing it was made on, its attachments and its mentions,
 * and maps them to snake_case JSON keys. The nested values bring their own types, while the thread
 * is described only by ids, counts and a flag, not by the replies themselves.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ClickActionDTO.hpp"
#include "Outside/Endpointry/DTOs/CommentAttachmentDTO.hpp"
#include "Outside/Endpointry/DTOs/CommentLabelDTO.hpp"
#include "Outside/Endpointry/DTOs/CommentableDTO.hpp"
#include "Outside/Endpointry/DTOs/MentionDTO.hpp"
#include "Outside/Endpointry/DTOs/UserDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// The record every comment response shares, without the replies.
struct BaseCommentDTO {
    std::int64_t id = 0;
    std::optional<std::string> body{};
    Foundation::Date createdAt{};
    // Absent is distinct from any date, so it need not be compared with createdAt to tell whether
    // an edit date was given.
    std::optional<Foundation::Date> editedAt{};
    // The root comment of the thread a reply belongs to.
    std::optional<std::int64_t> parentId{};
    // This count and the total below are read from separate keys; neither is worked out from the
    // other.
    std::int64_t repliesCount = 0;
    std::int64_t totalRepliesCount = 0;
    std::string cursor{};
    std::optional<CommentLabelDTO> label{};
    std::optional<ClickActionDTO> clickAction{};
    // Read from its own key and not derived from parentId; nothing in this type keeps the two in
    // agreement.
    bool root = false;
    UserDTO user{};
    std::vector<CommentAttachmentDTO> attachments{};
    CommentableDTO commentable{};
    std::vector<MentionDTO> mentions{};

    // Compares every member, not just the id: the same comment fetched with repliesCount 2 and
    // later with 3 gives two unequal values.
    friend bool operator==(const BaseCommentDTO&, const BaseCommentDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &BaseCommentDTO::id), Foundation::key("body", &BaseCommentDTO::body),
        Foundation::key("created_at", &BaseCommentDTO::createdAt),
        Foundation::key("edited_at", &BaseCommentDTO::editedAt),
        Foundation::key("parent_id", &BaseCommentDTO::parentId),
        Foundation::key("replies_count", &BaseCommentDTO::repliesCount),
        Foundation::key("total_replies_count", &BaseCommentDTO::totalRepliesCount),
        Foundation::key("cursor", &BaseCommentDTO::cursor), Foundation::key("label", &BaseCommentDTO::label),
        Foundation::key("click_action", &BaseCommentDTO::clickAction), Foundation::key("root", &BaseCommentDTO::root),
        Foundation::key("user", &BaseCommentDTO::user), Foundation::key("attachments", &BaseCommentDTO::attachments),
        Foundation::key("commentable", &BaseCommentDTO::commentable),
        Foundation::key("mentions", &BaseCommentDTO::mentions));
};

} // namespace Endpointry
