#pragma once

#include "Outside/Endpointry/DTOs/LinkDTO.hpp"
#include "Outside/Endpointry/DTOs/ReactionCountDTO.hpp"
#include "Outside/Endpointry/DTOs/ReactionDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// The extra of a cursor page: the cursors, the links and the reactions of the page's items.
// `TotalCount` is std::int64_t where the count is always sent, an optional where it may be missing.
template <class TotalCount>
struct CursorPageExtraDTO {
    std::optional<std::string> after{};
    std::optional<std::string> before{};
    TotalCount totalCount{};
    LinkDTO links{};
    std::vector<ReactionDTO> currentUserReactions{};
    std::vector<ReactionCountDTO> reactionCounts{};

    friend bool operator==(const CursorPageExtraDTO&, const CursorPageExtraDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("after", &CursorPageExtraDTO::after), Foundation::key("before", &CursorPageExtraDTO::before),
        Foundation::key("total_count", &CursorPageExtraDTO::totalCount),
        Foundation::key("links", &CursorPageExtraDTO::links),
        Foundation::key("current_user_reactions", &CursorPageExtraDTO::currentUserReactions),
        Foundation::key("reaction_counts", &CursorPageExtraDTO::reactionCounts));
};

} // namespace Endpointry
