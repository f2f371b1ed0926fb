#pragma once

#include "Outside/Entityset/Comment.hpp"

#include <optional>

namespace Entityset {

// The answer to a posted comment: the comment, and whether to suggest following the author of
// what was commented on.
struct CommentResponseWithNudgeFollowing {
    Comment result{};
    std::optional<bool> nudgeFollowing{};

    friend bool operator==(const CommentResponseWithNudgeFollowing&, const CommentResponseWithNudgeFollowing&) = default;
};

} // namespace Entityset
