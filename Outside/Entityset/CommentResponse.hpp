#pragma once

#include "Outside/Entityset/Comment.hpp"
#include "Outside/Entityset/ReactionCount.hpp"
#include "Outside/Entityset/UserThumbnail.hpp"

#include <string>
#include <vector>

namespace Entityset {

// One comment with its reaction data.
struct CommentResponse {
    struct Extra {
        std::vector<ReactionCount> reactionCounts{};
        // The emojis the current user gave.
        std::vector<std::string> currentUserReactions{};
        std::vector<UserThumbnail> relevantReacters{};

        friend bool operator==(const Extra&, const Extra&) = default;
    };

    Comment result{};
    Extra extra{};

    friend bool operator==(const CommentResponse&, const CommentResponse&) = default;
};

} // namespace Entityset
