/*
 * Builds a page link from its single "href" value, with no fallback.
 */
#include "Outside/Endpointry/DTOs/FeedLinkPageDTO.hpp"

namespace Endpointry {

FeedLinkPageDTO FeedLinkPageDTO::decode(Foundation::Decoder& decoder) {
    return FeedLinkPageDTO{decoder.container().decode<Foundation::URL>("href")};
}

} // namespace Endpointry
