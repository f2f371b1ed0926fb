/*
 * Decodes a titled collection whose reference is assembled from two keys lying beside the title,
 * not from a nested object; no key read here has a fallback.
 */
#include "Outside/Endpointry/DTOs/FeedRecommendedCollectionDTO.hpp"

namespace Endpointry {

FeedRecommendedCollectionDTO FeedRecommendedCollectionDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    return FeedRecommendedCollectionDTO{
        .reference = FeedItemExtraDTO{container.decode<std::int64_t>("id"), container.decode<std::string>("type")},
        .title = container.decode<std::string>("title"),
        .items = container.decode<std::vector<FeedRecommendedCollectionItemDTO>>("items"),
    };
}

} // namespace Endpointry
