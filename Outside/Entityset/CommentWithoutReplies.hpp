#pragma once

#include "Outside/Entityset/Comment.hpp"
#include "Outside/Entityset/CommentAttachment.hpp"
#include "Outside/Entityset/User.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A comment without its replies, as a cooksnaps collection holds it.
struct CommentWithoutReplies {
    std::int64_t id = 0;
    std::string body{};
    std::vector<CommentAttachment> attachments{};
    std::string cursor{};
    Foundation::Date createdAt{};
    User user{};
    Comment::Commentable commentable{};

    friend bool operator==(const CommentWithoutReplies&, const CommentWithoutReplies&) = default;
};

} // namespace Entityset
