#pragma once

#include "Outside/Endpointry/DTOs/CommentDTO.hpp"
#include "Outside/Endpointry/DTOs/CursorPageExtraDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace Endpointry {

// A cursor page of the replies to a comment.
struct CommentRepliesResultDTO {
    // The cursors, the links and the reactions of the page's items; the total count may be missing.
    using Extra = CursorPageExtraDTO<std::optional<std::int64_t>>;

    std::vector<CommentDTO> result{};
    Extra extra{};

    friend bool operator==(const CommentRepliesResultDTO&, const CommentRepliesResultDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("result", &CommentRepliesResultDTO::result), Foundation::key("extra", &CommentRepliesResultDTO::extra));
};

} // namespace Endpointry
