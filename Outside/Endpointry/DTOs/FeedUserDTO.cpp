/*
 * Builds a person from one keyed container, keeping only the name and the image as values that may
 * be absent.
 */
#include "Outside/Endpointry/DTOs/FeedUserDTO.hpp"

namespace Endpointry {

FeedUserDTO FeedUserDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    // Both counts are read without a fallback, unlike those of FeedRecipeDTO, so a missing count
    // does not turn into 0.
    return FeedUserDTO{
        .id = container.decode<std::int64_t>("id"),
        .name = container.decodeIfPresent<std::string>("name"),
        .image = container.decodeIfPresent<ImageDTO>("image"),
        .href = container.decode<Foundation::URL>("href"),
        .kitovaId = container.decode<std::string>("kitova_id"),
        .publishedCooksnapsCount = container.decode<std::int64_t>("published_cooksnaps_count"),
        .publishedRecipesCount = container.decode<std::int64_t>("published_recipes_count"),
    };
}

} // namespace Endpointry
