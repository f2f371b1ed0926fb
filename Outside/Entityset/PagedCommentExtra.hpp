#pragma once

#include "Outside/Entityset/CursorLinks.hpp"
#include "Outside/Entityset/Reaction.hpp"
#include "Outside/Entityset/ReactionCount.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// The extra of a cursor page of comments: links, cursors and the reactions of its comments.
struct PagedCommentExtra {
    std::optional<std::int64_t> totalCount{};
    std::optional<CursorLinks> links{};
    std::optional<std::string> before{};
    std::optional<std::string> after{};
    std::optional<std::vector<Reaction>> currentUserReactions{};
    std::optional<std::vector<ReactionCount>> reactionCounts{};

    friend bool operator==(const PagedCommentExtra&, const PagedCommentExtra&) = default;
};

} // namespace Entityset
