#pragma once

#include "Outside/Endpointry/DTOs/CommentDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

namespace Endpointry {

// The answer to a request that writes one comment: the comment as stored.
struct CommentResultDTO {
    CommentDTO result{};

    friend bool operator==(const CommentResultDTO&, const CommentResultDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("result", &CommentResultDTO::result));
};

} // namespace Endpointry
