#pragma once

#include "Outside/Endpointry/DTOs/CommentWithoutRepliesDTO.hpp"
#include "Outside/Endpointry/DTOs/RecipeDTO.hpp"
#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace Endpointry {

// A saved recipe as the saved-recipes list sends it: the bookmark and the comments that came with
// the user's cooksnaps of the recipe.
struct BookmarkWithCooksnapCommentDTO {
    std::int64_t id = 0;
    RecipeDTO recipe;
    std::optional<Foundation::Date> visitedAt{};
    std::vector<CommentWithoutRepliesDTO> cooksnapComments{};

    friend bool operator==(const BookmarkWithCooksnapCommentDTO&, const BookmarkWithCooksnapCommentDTO&) = default;

    // Keys "id", "recipe", "cooksnap_comments" (required), "visited_at" (optional); decoded by
    // hand for the recipe.
    static BookmarkWithCooksnapCommentDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
