/*
 * Builds a cooksnap collection from one flat JSON object.
 */
#include "Outside/Endpointry/DTOs/FeedCooksnapCollectionDTO.hpp"

namespace Endpointry {

FeedCooksnapCollectionDTO FeedCooksnapCollectionDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    // The entries are decoded as CommentWithoutRepliesDTO, not as CooksnapDTO or the feed's own
    // comment type.
    return FeedCooksnapCollectionDTO{
        .reference = FeedItemExtraDTO{container.decode<std::int64_t>("id"), container.decode<std::string>("type")},
        .title = container.decode<std::string>("title"),
        .cooksnaps = container.decode<std::vector<CommentWithoutRepliesDTO>>("cooksnaps"),
    };
}

} // namespace Endpointry
