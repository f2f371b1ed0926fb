/*
 * Joins a user's record with data about that user's relations to others, which arrives beside the
 * record under "extra" and not inside it. Outer and nested struct each have their own coding keys,
 * so a field must be listed at the level where its JSON key sits.
 */
#pragma once

#include "Outside/Endpointry/DTOs/UserThumbnailDTO.hpp"
#include "Outside/Endpointry/DTOs/UserWithPremiumAttributesDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <vector>

namespace Endpointry {

// The answer to a profile request: the user, and how the signed-in user relates to them.
struct UserWithPremiumAttributesAndMetadataResultDTO {
    struct Extra {
        // Blocks are kept as bare user ids in two lists, one for each direction, so finding
        // whether a given user is among them means searching the right list.
        std::vector<std::int64_t> blockeeUserIds{};
        std::vector<std::int64_t> blockerUserIds{};
        std::vector<UserThumbnailDTO> relevantMutualFollowings{};
        // A count sent separately from the list above; nothing here ties it to that list's size.
        std::int64_t mutualFollowingsCount = 0;

        friend bool operator==(const Extra&, const Extra&) = default;

        static constexpr auto codingKeys =
            Foundation::codingKeys(Foundation::key("blockee_user_ids", &Extra::blockeeUserIds),
                                   Foundation::key("blocker_user_ids", &Extra::blockerUserIds),
                                   Foundation::key("relevant_mutual_followings", &Extra::relevantMutualFollowings),
                                   Foundation::key("mutual_followings_count", &Extra::mutualFollowingsCount));
    };

    UserWithPremiumAttributesDTO result{};
    Extra extra{};

    friend bool operator==(const UserWithPremiumAttributesAndMetadataResultDTO&,
                           const UserWithPremiumAttributesAndMetadataResultDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("result", &UserWithPremiumAttributesAndMetadataResultDTO::result),
                               Foundation::key("extra", &UserWithPremiumAttributesAndMetadataResultDTO::extra));
};

} // namespace Endpointry
