/*
 * Decodes one saved recipe together with its comments from a single keyed object.
 */
#include "Outside/Endpointry/DTOs/BookmarkWithCooksnapCommentDTO.hpp"

namespace Endpointry {

BookmarkWithCooksnapCommentDTO BookmarkWithCooksnapCommentDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    // The comments need their key even when there are none: an empty list will do, a missing key
    // will not.
    return BookmarkWithCooksnapCommentDTO{
        .id = container.decode<std::int64_t>("id"),
        .recipe = container.decode<RecipeDTO>("recipe"),
        .visitedAt = container.decodeIfPresent<Foundation::Date>("visited_at"),
        .cooksnapComments = container.decode<std::vector<CommentWithoutRepliesDTO>>("cooksnap_comments"),
    };
}

} // namespace Endpointry
