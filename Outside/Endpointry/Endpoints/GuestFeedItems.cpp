/*
 * Builds the guest feed's GET request from the paging and the wanted item types.
 */
#include "Outside/Endpointry/Endpoints/GuestFeedItems.hpp"

#include "Outside/Endpointry/PaginationQueryItems.hpp"

#include <string>

namespace Endpointry::Endpoints {

HttpRequest GuestFeedItems::request() const {
    HttpRequest request;
    request.method = HttpMethod::get;
    request.path = "/guest/feed_items";
    // Marks the request as needing an anonymous access token.
    request.requirement = Requirement::anonymousAccessToken;
    appendPaginationQueryItems(request.queryItems, paginationParameters);
    // Each type adds its own item under the same key; an empty list adds none.
    for (const auto& type : feedItemTypes) request.queryItems.push_back({"feed_item_types[]", std::string(type.rawValue())});
    return request;
}

} // namespace Endpointry::Endpoints
