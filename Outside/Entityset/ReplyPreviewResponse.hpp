#pragma once

#include "Outside/Entityset/Comment.hpp"

namespace Entityset {

// The thread around one reply: its root comment, whose replies hold the reply.
struct ReplyPreviewResponse {
    Comment result{};

    friend bool operator==(const ReplyPreviewResponse&, const ReplyPreviewResponse&) = default;
};

} // namespace Entityset
