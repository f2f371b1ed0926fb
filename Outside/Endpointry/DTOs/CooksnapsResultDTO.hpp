#pragma once

#include "Outside/Endpointry/DTOs/CooksnapDTO.hpp"
#include "Outside/Endpointry/DTOs/LinkDTO.hpp"
#include "Outside/Endpointry/DTOs/ReactionCountDTO.hpp"
#include "Outside/Endpointry/DTOs/ReactionDTO.hpp"
#include "Platform/Foundation/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// A cursor page of cooksnaps.
struct CooksnapsResultDTO {
    // The cursors, the links and the reactions of the page's items.
    struct Extra {
        std::optional<std::string> after{};
        std::optional<std::string> before{};
        std::optional<std::int64_t> totalCount{};
        LinkDTO links{};
        std::vector<ReactionDTO> currentUserReactions{};
        std::vector<ReactionCountDTO> reactionCounts{};

        friend bool operator==(const Extra&, const Extra&) = default;

        static constexpr auto codingKeys =
            Foundation::codingKeys(Foundation::key("after", &Extra::after), Foundation::key("before", &Extra::before),
                                   Foundation::key("total_count", &Extra::totalCount),
                                   Foundation::key("links", &Extra::links),
                                   Foundation::key("current_user_reactions", &Extra::currentUserReactions),
                                   Foundation::key("reaction_counts", &Extra::reactionCounts));
    };

    std::vector<CooksnapDTO> result{};
    Extra extra{};

    friend bool operator==(const CooksnapsResultDTO&, const CooksnapsResultDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("result", &CooksnapsResultDTO::result), Foundation::key("extra", &CooksnapsResultDTO::extra));
};

} // namespace Endpointry
