/*
 * Groups cooksnaps under an id and a title, held as comments without replies; the item each was
 * written on is in its commentable.
 */
#pragma once

#include "Outside/Entityset/CommentWithoutReplies.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A feed collection of cooksnaps.
struct FeedCooksnapsCollection {
    std::int64_t id = 0;
    std::string title{};
    std::vector<CommentWithoutReplies> cooksnapComments{};

    friend bool operator==(const FeedCooksnapsCollection&, const FeedCooksnapsCollection&) = default;
};

} // namespace Entityset
