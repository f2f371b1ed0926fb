#pragma once

#include <optional>

namespace TesselAppBase {

// The saved state of one recipe as a screen shows it. The value is fixed at construction;
// whether a save or unsave is in flight may change.
struct BookmarkState {
    constexpr BookmarkState(std::optional<bool> value, bool isLoading) : isLoading(isLoading), value_(value) {}

    // True: saved; false: not saved; absent: not known yet.
    constexpr std::optional<bool> value() const { return value_; }

    // The same value, loading; the receiver is left as it is.
    constexpr BookmarkState beginLoading() const { return BookmarkState(value_, true); }

    static const BookmarkState& initialized() {
        static constexpr BookmarkState state(std::nullopt, false);
        return state;
    }
    static const BookmarkState& loading() {
        static constexpr BookmarkState state(std::nullopt, true);
        return state;
    }
    static const BookmarkState& bookmarked() {
        static constexpr BookmarkState state(true, false);
        return state;
    }
    static const BookmarkState& notBookmarked() {
        static constexpr BookmarkState state(false, false);
        return state;
    }

    bool isLoading;

    friend constexpr bool operator==(const BookmarkState&, const BookmarkState&) = default;

private:
    std::optional<bool> value_;
};

} // namespace TesselAppBase
