#pragma once

#include "Outside/Endpointry/DTOs/CommentDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <optional>
#include <string>

namespace Endpointry {

// The comment an inbox item is about: a comment with its replies, plus the inbox object's type.
struct InboxItemCommentDTO : CommentDTO {
    std::optional<std::string> type{};

    friend bool operator==(const InboxItemCommentDTO&, const InboxItemCommentDTO&) = default;

    // The comment's keys plus "type".
    static InboxItemCommentDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
