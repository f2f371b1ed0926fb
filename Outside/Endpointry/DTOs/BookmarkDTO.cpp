/*
 * Builds a bookmark by hand from one keyed object, in which only the visit date may be missing.
 */
#include "Outside/Endpointry/DTOs/BookmarkDTO.hpp"

namespace Endpointry {

BookmarkDTO BookmarkDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    return BookmarkDTO{
        .id = container.decode<std::int64_t>("id"),
        .recipe = container.decode<RecipeDTO>("recipe"),
        .visitedAt = container.decodeIfPresent<Foundation::Date>("visited_at"),
    };
}

} // namespace Endpointry
