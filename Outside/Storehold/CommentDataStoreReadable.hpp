#pragma once

#include "Outside/Entityset/Comment.hpp"
#include "Outside/Storehold/CommentDataStoreChange.hpp"
#include "Outside/Storehold/HandlerToken.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Storehold {

// The reading side of the comment store.
class CommentDataStoreReadable {
public:
    // The changes of one write, by comment id.
    using Changes = std::unordered_map<std::int64_t, CommentDataStoreChange>;
    using ChangeHandler = std::function<void(const Changes&)>;

    virtual ~CommentDataStoreReadable() = default;

    // The stored comment with this id; absent when none is stored (or it cannot be read).
    virtual std::optional<Entityset::Comment> comment(std::int64_t id) = 0;
    // Reports each write's changes, on the main queue, never inside this call.
    virtual std::shared_ptr<HandlerToken> observeChanges(ChangeHandler handler) = 0;
};

} // namespace Storehold
