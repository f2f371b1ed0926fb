/*
 * Decodes a challenges collection by hand, since its reference is assembled from two keys that sit
 * beside the title.
 */
#include "Outside/Endpointry/DTOs/FeedChallengesCollectionDTO.hpp"

namespace Endpointry {

FeedChallengesCollectionDTO FeedChallengesCollectionDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    // For {"id": 7, "type": "feeds/challenges_collection"}, reference becomes that id and text.
    return FeedChallengesCollectionDTO{
        .reference = FeedItemExtraDTO{container.decode<std::int64_t>("id"), container.decode<std::string>("type")},
        .title = container.decode<std::string>("title"),
        .challenges = container.decode<std::vector<ContestDTO>>("challenges"),
    };
}

} // namespace Endpointry
