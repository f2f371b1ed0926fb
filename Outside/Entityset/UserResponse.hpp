/*
 * Pairs a User under "value" with the viewer-related data under "extra", each level carrying its
 * own key table and comparing member by member.
 */
#pragma once

#include "Outside/Entityset/User.hpp"
#include "Outside/Entityset/UserThumbnail.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <vector>

namespace Entityset {

// A profile: the user, and how the signed-in user relates to them.
struct UserResponse {
    struct Extra {
        // Blocked and blocking users are held as bare ids, while the mutual followings below carry
        // whole thumbnails.
        std::vector<std::int64_t> blockeeUserIds{};
        std::vector<std::int64_t> blockerUserIds{};
        std::vector<UserThumbnail> relevantMutualFollowings{};
        // Held apart from relevantMutualFollowings: nothing here ties this number to the size of
        // that list, so neither should be derived from the other.
        std::int64_t mutualFollowingsCount = 0;

        friend bool operator==(const Extra&, const Extra&) = default;

        static constexpr auto codingKeys =
            Foundation::codingKeys(Foundation::key("blockee_user_ids", &Extra::blockeeUserIds),
                                   Foundation::key("blocker_user_ids", &Extra::blockerUserIds),
                                   Foundation::key("relevant_mutual_followings", &Extra::relevantMutualFollowings),
                                   Foundation::key("mutual_followings_count", &Extra::mutualFollowingsCount));
    };

    User value{};
    Extra extra{};

    friend bool operator==(const UserResponse&, const UserResponse&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("value", &UserResponse::value),
                                                              Foundation::key("extra", &UserResponse::extra));
};

} // namespace Entityset
