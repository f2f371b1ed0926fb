#pragma once

#include "TesselAppBase/Main/Services/BookmarkService/BookmarkState.hpp"

#include <cstdint>

namespace TesselAppBase {

// One published change of a recipe's saved state; both fields are fixed at construction.
struct BookmarkStateChange {
    constexpr BookmarkStateChange(std::int64_t recipeId, BookmarkState bookmarkState)
        : recipeId_(recipeId), bookmarkState_(bookmarkState) {}

    constexpr std::int64_t recipeId() const { return recipeId_; }
    constexpr const BookmarkState& bookmarkState() const { return bookmarkState_; }

    friend constexpr bool operator==(const BookmarkStateChange&, const BookmarkStateChange&) = default;

private:
    std::int64_t recipeId_;
    BookmarkState bookmarkState_;
};

} // namespace TesselAppBase
