/*
 * Builds a page link straight from its two decoded values, so a link without an address never
 * exists in between.
 */
#include "Outside/Endpointry/DTOs/OffsetPaginationLinkDTO.hpp"

namespace Endpointry {

OffsetPaginationLinkDTO OffsetPaginationLinkDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    return OffsetPaginationLinkDTO{container.decode<Foundation::URL>("href"), container.decode<std::int64_t>("page")};
}

} // namespace Endpointry
