#include "TesselAppBase/Main/Entities/Mappers/PagedInboxItemsMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/InboxItemMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagableByOffsetExtraMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PagedInboxItems PagedInboxItemsMapper::toEntity(const Endpointry::InboxItemsResultDTO& dto) {
    std::vector<Entityset::InboxItem> items;
    items.reserve(dto.result.size());
    // A throwing item ends the mapping there; the error leaves unchanged.
    for (const auto& item : dto.result) items.push_back(InboxItemMapper::toEntity(item));
    return Entityset::PagedInboxItems{.values = std::move(items),
                                      .extra = PagableByOffsetExtraMapper::toEntity(dto.extra)};
}

} // namespace TesselAppBase
