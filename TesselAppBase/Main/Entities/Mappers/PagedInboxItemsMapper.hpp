#pragma once

#include "Outside/Endpointry/DTOs/InboxItemsResultDTO.hpp"
#include "Outside/Entityset/PagedInboxItems.hpp"

namespace TesselAppBase {

// The page of the user's inbox, in the API's order; the extra is always set. Fails as a whole,
// with the item mapper's error unchanged, when one item cannot be mapped: no partial page.
struct PagedInboxItemsMapper {
    PagedInboxItemsMapper() = delete;

    static Entityset::PagedInboxItems toEntity(const Endpointry::InboxItemsResultDTO& dto);
};

} // namespace TesselAppBase
