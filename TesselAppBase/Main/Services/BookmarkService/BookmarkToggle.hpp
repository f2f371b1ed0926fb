#pragma once

namespace TesselAppBase {

// What a successful save or unsave leaves: whether the recipe is now saved, and whether the host
// should nudge the user towards following (never after an unsave).
struct BookmarkToggle {
    bool isBookmarked = false;
    bool shouldNudgeFollowing = false;

    // A sample value.
    static constexpr BookmarkToggle fake(bool isBookmarked = false, bool shouldNudgeFollowing = false) {
        return BookmarkToggle{.isBookmarked = isBookmarked, .shouldNudgeFollowing = shouldNudgeFollowing};
    }

    friend constexpr bool operator==(const BookmarkToggle&, const BookmarkToggle&) = default;
};

} // namespace TesselAppBase
