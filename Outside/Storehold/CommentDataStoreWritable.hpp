#pragma once

#include "Outside/Entityset/Comment.hpp"

#include <cstdint>
#include <vector>

namespace Storehold {

// The writing side of the comment store. Both operations may throw the store's errors.
class CommentDataStoreWritable {
public:
    virtual ~CommentDataStoreWritable() = default;

    // Inserts or replaces each comment by id.
    virtual void saveComments(const std::vector<Entityset::Comment>& comments) = 0;
    // Keeps the comment's record but marks it deleted; nothing when it is not stored.
    virtual void markCommentAsDeleted(std::int64_t id) = 0;
};

} // namespace Storehold
