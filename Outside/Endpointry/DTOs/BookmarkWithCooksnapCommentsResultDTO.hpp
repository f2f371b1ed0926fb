/*
 * Pairs the bookmarks of a page with that page's extra data, decoded through a key table rather
 * than by a hand-written decode.
 */
#pragma once

#include "Outside/Endpointry/DTOs/BookmarkWithCooksnapCommentDTO.hpp"
#include "Outside/Endpointry/DTOs/OffsetPaginationWithTranslatedRecipesExtraDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <vector>

namespace Endpointry {

// One page of the user's saved recipes.
struct BookmarkWithCooksnapCommentsResultDTO {
    // Each element goes through its own decode, since a bookmark holds a recipe with no empty
    // value; the list itself can start empty.
    std::vector<BookmarkWithCooksnapCommentDTO> result{};
    OffsetPaginationWithTranslatedRecipesExtraDTO extra{};

    friend bool operator==(const BookmarkWithCooksnapCommentsResultDTO&,
                           const BookmarkWithCooksnapCommentsResultDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("result", &BookmarkWithCooksnapCommentsResultDTO::result),
                               Foundation::key("extra", &BookmarkWithCooksnapCommentsResultDTO::extra));
};

} // namespace Endpointry
