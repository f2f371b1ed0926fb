#pragma once

#include "Outside/Endpointry/DTOs/CommentDTO.hpp"
#include "Outside/Endpointry/DTOs/ReactionExtraMetadataDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

namespace Endpointry {

// The answer to a request for one comment: the comment and its reaction data.
struct CommentWithMetadataResultDTO {
    CommentDTO result{};
    ReactionExtraMetadataDTO extra{};

    friend bool operator==(const CommentWithMetadataResultDTO&, const CommentWithMetadataResultDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("result", &CommentWithMetadataResultDTO::result),
                               Foundation::key("extra", &CommentWithMetadataResultDTO::extra));
};

} // namespace Endpointry
