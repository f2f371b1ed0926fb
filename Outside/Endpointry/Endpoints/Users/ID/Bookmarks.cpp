/*
 * Builds the GET for a page of a user's saved recipes, adding an item for each filter in use and
 * then the page.
 */
#include "Outside/Endpointry/Endpoints/Users/ID/Bookmarks.hpp"

#include "Outside/Endpointry/PaginationQueryItems.hpp"

namespace Endpointry::Endpoints::Users::ID {

HttpRequest Bookmarks::request() const {
    HttpRequest request;
    request.method = HttpMethod::get;
    request.path = "/users/" + std::to_string(id) + "/bookmarks";
    // An empty query or a filter left off is not sent.
    if (!query.empty()) request.queryItems.push_back({"query", query});
    // Unlike the query, a status that is set but empty is still sent.
    if (status) request.queryItems.push_back({"status", *status});
    // The three flags are sent only as true; false leaves the item out.
    if (isUncooked) request.queryItems.push_back({"uncooked", "true"});
    if (cooksnapped) request.queryItems.push_back({"cooksnapped", "true"});
    if (excludeCollectionEntries) request.queryItems.push_back({"exclude_collection_entries", "true"});
    appendPaginationQueryItems(request.queryItems, paginationParameters);
    return request;
}

} // namespace Endpointry::Endpoints::Users::ID
