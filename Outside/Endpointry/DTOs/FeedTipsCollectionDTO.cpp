/*
 * Decodes a collection of tips, taking its reference from the "id" and "type" beside the title and
 * reading each key without a fallback.
 */
#include "Outside/Endpointry/DTOs/FeedTipsCollectionDTO.hpp"

namespace Endpointry {

FeedTipsCollectionDTO FeedTipsCollectionDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    return FeedTipsCollectionDTO{
        .reference = FeedItemExtraDTO{container.decode<std::int64_t>("id"), container.decode<std::string>("type")},
        .title = container.decode<std::string>("title"),
        .tips = container.decode<std::vector<FeedEnrichedTipDTO>>("tips"),
    };
}

} // namespace Endpointry
