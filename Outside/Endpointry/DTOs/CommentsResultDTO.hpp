#pragma once

#include "Outside/Endpointry/DTOs/CommentDTO.hpp"
#include "Outside/Endpointry/DTOs/CursorPageExtraDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <vector>

namespace Endpointry {

// A cursor page of the comments of a recipe or a tip.
struct CommentsResultDTO {
    // The cursors, the links and the reactions of the page's items; the total count is always sent.
    using Extra = CursorPageExtraDTO<std::int64_t>;

    std::vector<CommentDTO> result{};
    Extra extra{};

    friend bool operator==(const CommentsResultDTO&, const CommentsResultDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("result", &CommentsResultDTO::result), Foundation::key("extra", &CommentsResultDTO::extra));
};

} // namespace Endpointry
