/*
 * Maps a feed response onto a list of items plus an extra block with paging data and side-loaded
 * objects. Both structs pair their fields with a table of coding keys that ties a JSON name to a
 * member pointer, and the outer table reaches the inner struct through "extra". Equality is
 * defaulted in both, so two pages are equal only if their paging data and side-loaded lists match
 * too.
 */
#pragma once

#include "Outside/Endpointry/DTOs/FeedItemDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemPolymorphicDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedLinkDTO.hpp"
#include "Outside/Endpointry/DTOs/ReactionCountDTO.hpp"
#include "Outside/Endpointry/DTOs/ReactionDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// One page of a feed: the items in feed order, and the objects they refer to, side-loaded once.
struct FeedItemsResultDTO {
    struct Extra {
        // The cursor of the next page.
        std::string after{};
        FeedLinkDTO links{};
        std::vector<FeedItemPolymorphicDTO> data{};
        std::vector<std::int64_t> bookmarkedRecipeIds{};
        // An absent list and an empty one are different values for the two user id lists, whereas
        // bookmarkedRecipeIds above can only be empty.
        std::optional<std::vector<std::int64_t>> followerUserIds{};
        std::optional<std::vector<std::int64_t>> followeeUserIds{};
        std::optional<std::int64_t> totalUnseenItemsCount{};
        std::optional<bool> feedSeen{};
        std::vector<ReactionDTO> currentUserReactions{};
        std::vector<ReactionCountDTO> reactionCounts{};
        std::optional<std::int64_t> totalCount{};

        friend bool operator==(const Extra&, const Extra&) = default;

        // The table has to stay below the fields, because the initializer of a static member can
        // name only members already declared. A new field needs its own entry here, while the
        // defaulted equality picks it up by itself.
        static constexpr auto codingKeys = Foundation::codingKeys(
            Foundation::key("after", &Extra::after), Foundation::key("links", &Extra::links),
            Foundation::key("data", &Extra::data), Foundation::key("bookmarked_recipe_ids", &Extra::bookmarkedRecipeIds),
            Foundation::key("follower_user_ids", &Extra::followerUserIds),
            Foundation::key("followee_user_ids", &Extra::followeeUserIds),
            Foundation::key("total_unseen_items_count", &Extra::totalUnseenItemsCount),
            Foundation::key("feed_seen", &Extra::feedSeen),
            Foundation::key("current_user_reactions", &Extra::currentUserReactions),
            Foundation::key("reaction_counts", &Extra::reactionCounts), Foundation::key("total_count", &Extra::totalCount));
    };

    std::vector<FeedItemDTO> result{};
    Extra extra{};

    friend bool operator==(const FeedItemsResultDTO&, const FeedItemsResultDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("result", &FeedItemsResultDTO::result),
                                                              Foundation::key("extra", &FeedItemsResultDTO::extra));
};

} // namespace Endpointry
