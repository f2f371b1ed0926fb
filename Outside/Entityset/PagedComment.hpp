#pragma once

#include "Outside/Entityset/Comment.hpp"
#include "Outside/Entityset/PagedCommentExtra.hpp"

#include <optional>
#include <vector>

namespace Entityset {

// A cursor page of comments or replies.
struct PagedComment {
    std::vector<Comment> values{};
    std::optional<PagedCommentExtra> extra{};

    friend bool operator==(const PagedComment&, const PagedComment&) = default;
};

} // namespace Entityset
