/*
 * Decodes a carousel of cooks from one JSON object, folding its own id and type into a reference.
 */
#include "Outside/Endpointry/DTOs/FeedCooksCarouselDTO.hpp"

namespace Endpointry {

FeedCooksCarouselDTO FeedCooksCarouselDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    // Designated initialisers must follow the declaration order, so a member moved in the struct
    // must move here too.
    return FeedCooksCarouselDTO{
        .reference = FeedItemExtraDTO{container.decode<std::int64_t>("id"), container.decode<std::string>("type")},
        .title = container.decode<std::string>("title"),
        .cooks = container.decode<std::vector<FeedCookDTO>>("cooks"),
    };
}

} // namespace Endpointry
