#pragma once

#include "Outside/Endpointry/DTOs/FeedItemsResultDTO.hpp"
#include "Outside/Entityset/PagedFeedItems.hpp"

namespace TesselAppBase {

// A whole feed page. The side-loaded objects are indexed once for the page; the first throw
// of any item, reaction or reaction count fails the page.
struct PagedFeedItemsMapper {
    PagedFeedItemsMapper() = delete;

    static Entityset::PagedFeedItems toEntity(const Endpointry::FeedItemsResultDTO& dto);
};

} // namespace TesselAppBase
