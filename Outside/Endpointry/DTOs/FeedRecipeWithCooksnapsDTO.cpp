/*
 * Builds a recipe with its cooksnap previews and author, where only the title and the image may be
 * absent.
 */
#include "Outside/Endpointry/DTOs/FeedRecipeWithCooksnapsDTO.hpp"

namespace Endpointry {

FeedRecipeWithCooksnapsDTO FeedRecipeWithCooksnapsDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    // cooksnapsCount comes from its own key and is not compared with the size of cooksnaps.
    return FeedRecipeWithCooksnapsDTO{
        .id = container.decode<std::int64_t>("id"),
        .title = container.decodeIfPresent<std::string>("title"),
        .cooksnaps = container.decode<std::vector<CooksnapPreviewDTO>>("cooksnaps"),
        .cooksnapsCount = container.decode<std::int64_t>("cooksnaps_count"),
        .user = container.decode<FeedUserDTO>("user"),
        .image = container.decodeIfPresent<ImageDTO>("image"),
    };
}

} // namespace Endpointry
