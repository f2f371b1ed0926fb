/*
 * Holds one cursor page of the feed: the items in values, and in extra what applies to the page as
 * a whole. Reactions and counts sit beside the items, not inside this struct's list entries, and
 * are matched to them through reactableId together with reactableType.
 */
#pragma once

#include "Outside/Entityset/CursorLinks.hpp"
#include "Outside/Entityset/FeedItem.hpp"
#include "Outside/Entityset/Reaction.hpp"
#include "Outside/Entityset/ReactionCount.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// One page of the home feed with its page-wide values.
struct PagedFeedItems {
    struct Extra {
        std::optional<CursorLinks> links{};
        std::optional<std::string> before{};
        std::optional<std::string> after{};
        // Not optional, unlike the follower and followee lists: an empty list here cannot be told
        // from one that was not given.
        std::vector<std::int64_t> bookmarkedRecipeIds{};
        std::optional<std::vector<std::int64_t>> followerUserIds{};
        std::optional<std::vector<std::int64_t>> followeeUserIds{};
        std::optional<std::int64_t> totalUnseenItemsCount{};
        std::optional<bool> feedSeen{};
        std::optional<std::vector<Reaction>> currentUserReactions{};
        std::optional<std::vector<ReactionCount>> reactionCounts{};

        friend bool operator==(const Extra&, const Extra&) = default;
    };

    std::vector<FeedItem> values{};
    std::optional<Extra> extra{};

    friend bool operator==(const PagedFeedItems&, const PagedFeedItems&) = default;
};

} // namespace Entityset
