#pragma once

#include "Outside/Endpointry/DTOs/BaseCommentDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <optional>
#include <vector>

namespace Endpointry {

// A comment with its replies, in the same JSON object; replies nest to any depth.
struct CommentDTO : BaseCommentDTO {
    std::optional<std::vector<CommentDTO>> replies{};

    friend bool operator==(const CommentDTO&, const CommentDTO&) = default;

    // The base record's keys plus "replies" (absent or null: no reply list).
    static CommentDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
