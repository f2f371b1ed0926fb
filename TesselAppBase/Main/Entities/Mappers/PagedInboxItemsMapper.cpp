/*
 * Turns an inbox result into an entity page, with InboxItemMapper for the list and
 * PagableByOffsetExtraMapper for the total count and the links.
 */
#include "TesselAppBase/Main/Entities/Mappers/PagedInboxItemsMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/InboxItemMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagableByOffsetExtraMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PagedInboxItems PagedInboxItemsMapper::toEntity(const Endpointry::InboxItemsResultDTO& dto) {
    // A throwing item ends the mapping there; the error leaves unchanged.
    auto items = detail::mapList<InboxItemMapper>(dto.result);
    // Reached only once the whole list is mapped, so a failure leaves the extra unread.
    return Entityset::PagedInboxItems{.values = std::move(items),
                                      .extra = PagableByOffsetExtraMapper::toEntity(dto.extra)};
}

} // namespace TesselAppBase
