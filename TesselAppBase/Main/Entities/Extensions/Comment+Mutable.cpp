/*
 * Edits a comment thread by value: each function returns a changed copy and leaves its arguments
 * untouched. The functions that change the reply list also set repliesCount to the size of the new
 * list, while copyByUpdatingRepliesCount sets the number alone and leaves the list as it is.
 */
#include "TesselAppBase/Main/Entities/Extensions/Comment+Mutable.hpp"

#include <algorithm>
#include <utility>

namespace TesselAppBase {

Entityset::Comment copyByRemovingReply(const Entityset::Comment& comment, const Entityset::Comment& reply) {
    if (!comment.replies) return comment;
    Entityset::Comment copy = comment;
    std::erase_if(*copy.replies, [&](const Entityset::Comment& element) { return element.id == reply.id; });
    const auto remaining = static_cast<std::int64_t>(copy.replies->size());
    // With a total of 10, a repliesCount of 3 and one of three replies removed, remaining is 2 and
    // the total becomes 10 - (3 - 2) = 9. The old count is read from the argument, as the copy's
    // is overwritten next.
    copy.totalRepliesCount = comment.totalRepliesCount - (comment.repliesCount - remaining);
    copy.repliesCount = remaining;
    return copy;
}

Entityset::Comment copyByAddingPreviousReplies(const Entityset::Comment& comment,
                                               const std::vector<Entityset::Comment>& replies) {
    Entityset::Comment copy = comment;
    std::vector<Entityset::Comment> joined;
    joined.reserve(replies.size() + (comment.replies ? comment.replies->size() : 0));
    joined.insert(joined.end(), replies.begin(), replies.end());
    // Moves out of the copy's own list, which is replaced below, so the argument keeps its
    // replies.
    if (copy.replies) std::move(copy.replies->begin(), copy.replies->end(), std::back_inserter(joined));
    // Read before joined is moved away. Two earlier replies in front of three present ones give 5.
    copy.repliesCount = static_cast<std::int64_t>(joined.size());
    copy.replies = std::move(joined);
    return copy;
}

Entityset::Comment copyByUpdatingReply(const Entityset::Comment& comment, const Entityset::Comment& reply) {
    if (!comment.replies) return comment;
    // The iterator belongs to the argument's list, so its offset, not the iterator itself, locates
    // the same reply in the copy.
    const auto found = std::ranges::find(*comment.replies, reply.id, &Entityset::Comment::id);
    if (found == comment.replies->end()) return comment;
    Entityset::Comment copy = comment;
    (*copy.replies)[static_cast<std::size_t>(found - comment.replies->begin())] = reply;
    copy.repliesCount = static_cast<std::int64_t>(copy.replies->size());
    return copy;
}

Entityset::Comment copyByUpdatingBody(const Entityset::Comment& comment, std::string body) {
    Entityset::Comment copy = comment;
    copy.body = std::move(body);
    return copy;
}

Entityset::Comment copyByUpdatingRepliesCount(const Entityset::Comment& comment, std::int64_t repliesCount) {
    Entityset::Comment copy = comment;
    copy.repliesCount = repliesCount;
    return copy;
}

} // namespace TesselAppBase
