#pragma once

#include "Outside/Entityset/Image.hpp"

#include <cstdint>

namespace Entityset {

// An image attached to a comment, as the home feed shows it.
struct FeedCommentAttachment {
    std::int64_t id = 0;
    std::int64_t commentId = 0;
    Image image{};

    friend bool operator==(const FeedCommentAttachment&, const FeedCommentAttachment&) = default;
};

} // namespace Entityset
