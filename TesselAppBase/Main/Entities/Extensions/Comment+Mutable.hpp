#pragma once

#include "Outside/Entityset/Comment.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace TesselAppBase {

// Changed copies of a comment thread; every field not named keeps the receiver's value.

// Without every reply of the reply's id. The total count drops by as many as the thread lost
// against its old replies count. A comment without a reply list is returned unchanged.
Entityset::Comment copyByRemovingReply(const Entityset::Comment& comment, const Entityset::Comment& reply);
// The earlier replies in front of the present ones, nothing de-duplicated; the list is always
// present afterwards. The total count is unchanged.
Entityset::Comment copyByAddingPreviousReplies(const Entityset::Comment& comment,
                                               const std::vector<Entityset::Comment>& replies);
// The first reply of the same id replaced; unchanged when there is none or no reply list.
Entityset::Comment copyByUpdatingReply(const Entityset::Comment& comment, const Entityset::Comment& reply);
// The edit date is left as it was.
Entityset::Comment copyByUpdatingBody(const Entityset::Comment& comment, std::string body);
Entityset::Comment copyByUpdatingRepliesCount(const Entityset::Comment& comment, std::int64_t repliesCount);

} // namespace TesselAppBase
