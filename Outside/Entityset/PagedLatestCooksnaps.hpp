/*
 * Holds one cursor page of cooksnaps, with links, cursors and reactions in an optional extra that
 * belongs to the page and not to a single cooksnap.
 */
#pragma once

#include "Outside/Entityset/Cooksnap.hpp"
#include "Outside/Entityset/CursorLinks.hpp"
#include "Outside/Entityset/Reaction.hpp"
#include "Outside/Entityset/ReactionCount.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A cursor page of cooksnaps.
struct PagedLatestCooksnaps {
    // The same data as a comment page's extra.
    struct Extra {
        // Empty means the total is not known, which is distinct from a known total of 0.
        std::optional<std::int64_t> totalCount{};
        std::optional<CursorLinks> links{};
        std::optional<std::string> before{};
        std::optional<std::string> after{};
        // An absent list and an empty one compare unequal.
        std::optional<std::vector<Reaction>> currentUserReactions{};
        std::optional<std::vector<ReactionCount>> reactionCounts{};

        friend bool operator==(const Extra&, const Extra&) = default;
    };

    std::vector<Cooksnap> values{};
    std::optional<Extra> extra{};

    friend bool operator==(const PagedLatestCooksnaps&, const PagedLatestCooksnaps&) = default;
};

} // namespace Entityset
