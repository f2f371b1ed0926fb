#pragma once

#include "Outside/Endpointry/DTOs/FeedItemsResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/CursorPaginationParams.hpp"
#include "Outside/Entityset/FeedItem.hpp"

#include <vector>

namespace Endpointry::Endpoints {

// One page of the feed shown to guests, limited to the given item types.
struct GuestFeedItems {
    Entityset::CursorPaginationParams paginationParameters{};
    std::vector<Entityset::FeedItem::FeedItemType> feedItemTypes{Entityset::FeedItem::FeedItemType::inspiration};

    using Response = FeedItemsResultDTO;

    HttpRequest request() const;

    friend bool operator==(const GuestFeedItems&, const GuestFeedItems&) = default;
};

} // namespace Endpointry::Endpoints
