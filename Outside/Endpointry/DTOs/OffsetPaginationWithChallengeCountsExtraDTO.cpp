/*
 * Decodes the challenge list's extra from one flat object, gathering two sibling keys into the
 * nested pagination member.
 */
#include "Outside/Endpointry/DTOs/OffsetPaginationWithChallengeCountsExtraDTO.hpp"

namespace Endpointry {

OffsetPaginationWithChallengeCountsExtraDTO
OffsetPaginationWithChallengeCountsExtraDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    // OffsetPaginationExtraDTO is not decoded as a whole, because its fields have no enclosing key
    // of their own here.
    return OffsetPaginationWithChallengeCountsExtraDTO{
        .pagination = {.totalCount = container.decode<std::int64_t>("total_count"),
                       .links = container.decode<OffsetPaginationLinksDTO>("links")},
        .counts = container.decode<Counts>("counts"),
    };
}

} // namespace Endpointry
