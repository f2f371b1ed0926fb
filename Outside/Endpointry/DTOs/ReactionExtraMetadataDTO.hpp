/*
 * Groups the current user's own reactions, the tallies and some reacting users, so an item can be
 * sent with its reaction summary.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ReactionCountDTO.hpp"
#include "Outside/Endpointry/DTOs/UserThumbnailDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <string>
#include <vector>

namespace Endpointry {

// The reaction data sent beside a single item.
struct ReactionExtraMetadataDTO {
    // Plain texts without reaction identifiers, unlike ReactionDTO.
    std::vector<std::string> currentUserReactions{};
    // Each tally names its item through reactableId and reactableType, so the list itself does
    // not.
    std::vector<ReactionCountDTO> reactionCounts{};
    std::vector<UserThumbnailDTO> relevantReacters{};

    friend bool operator==(const ReactionExtraMetadataDTO&, const ReactionExtraMetadataDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("current_user_reactions", &ReactionExtraMetadataDTO::currentUserReactions),
        Foundation::key("reaction_counts", &ReactionExtraMetadataDTO::reactionCounts),
        Foundation::key("relevant_reacters", &ReactionExtraMetadataDTO::relevantReacters));
};

} // namespace Endpointry
