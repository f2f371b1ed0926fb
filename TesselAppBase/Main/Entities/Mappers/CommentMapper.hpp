#pragma once

#include "Outside/Endpointry/DTOs/CommentDTO.hpp"
#include "Outside/Endpointry/DTOs/CommentWithoutRepliesDTO.hpp"
#include "Outside/Endpointry/DTOs/InboxItemCommentDTO.hpp"
#include "Outside/Entityset/Comment.hpp"

#include <optional>
#include <vector>

namespace TesselAppBase {

// Comments with their threads. Never fails: a missing body is the empty text, a missing or
// unknown label is no label, a missing or unknown click action opens the thread.
struct CommentMapper {
    CommentMapper() = delete;

    // Replies are mapped as nested, to any depth; an absent reply list stays absent.
    static Entityset::Comment toEntity(const Endpointry::CommentDTO& dto);
    // Exactly as the comment it carries would map.
    static Entityset::Comment toEntity(const Endpointry::InboxItemCommentDTO& dto) { return comment(dto, dto.replies); }
    // Always without replies, whatever the replies count says.
    static Entityset::Comment toEntity(const Endpointry::CommentWithoutRepliesDTO& dto);

private:
    static Entityset::Comment comment(const Endpointry::BaseCommentDTO& dto,
                                      const std::optional<std::vector<Endpointry::CommentDTO>>& replies);
    static std::optional<Entityset::Comment::Label> commentLabel(const Endpointry::CommentLabelDTO& dto);
};

} // namespace TesselAppBase
