#pragma once

#include "Outside/Entityset/Image.hpp"

#include <cstdint>

namespace Entityset {

// An image attached to a comment.
struct CommentAttachment {
    std::int64_t id = 0;
    std::int64_t commentId = 0;
    Image image{};

    friend bool operator==(const CommentAttachment&, const CommentAttachment&) = default;
};

} // namespace Entityset
