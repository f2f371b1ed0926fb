/*
 * Holds a comment in a lighter form than Comment, with no replies, label or mentions, but shares
 * its ClickAction so that taps are described the same way.
 */
#pragma once

#include "Outside/Entityset/Comment.hpp"
#include "Outside/Entityset/FeedCommentAttachment.hpp"
#include "Outside/Entityset/FeedUser.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A comment that a feed activity is about, with its author.
struct FeedComment {
    std::int64_t id = 0;
    std::string body{};
    FeedUser user{};
    Foundation::Date createdAt{};
    std::optional<std::string> cursor{};
    Comment::ClickAction clickAction = Comment::ClickAction::showThread;
    std::int64_t commentsCount = 0;
    // Absent and empty are different values here and compare unequal; check for presence before
    // looping.
    std::optional<std::vector<FeedCommentAttachment>> attachments{};

    friend bool operator==(const FeedComment&, const FeedComment&) = default;
};

} // namespace Entityset
