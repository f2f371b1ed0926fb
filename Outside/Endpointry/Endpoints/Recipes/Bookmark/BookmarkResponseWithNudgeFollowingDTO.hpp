#pragma once

#include "Outside/Endpointry/DTOs/BookmarkDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <optional>

namespace Endpointry {

// The answer to a saved recipe: the new bookmark, and whether to suggest following its author.
struct BookmarkResponseWithNudgeFollowingDTO {
    BookmarkDTO result;
    std::optional<bool> nudgeFollowing{};

    friend bool operator==(const BookmarkResponseWithNudgeFollowingDTO&,
                           const BookmarkResponseWithNudgeFollowingDTO&) = default;

    // Keys "result" (required) and "nudge_following" (optional); by hand, as a bookmark has no
    // empty value.
    static BookmarkResponseWithNudgeFollowingDTO decode(Foundation::Decoder& decoder) {
        auto container = decoder.container();
        return BookmarkResponseWithNudgeFollowingDTO{
            .result = container.decode<BookmarkDTO>("result"),
            .nudgeFollowing = container.decodeIfPresent<bool>("nudge_following"),
        };
    }
};

} // namespace Endpointry
