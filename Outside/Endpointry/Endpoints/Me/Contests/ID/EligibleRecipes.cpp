/*
 * Builds the GET request for a page of recipes eligible for a contest.
 */
#include "Outside/Endpointry/Endpoints/Me/Contests/ID/EligibleRecipes.hpp"

#include "Outside/Endpointry/PaginationQueryItems.hpp"

#include <string>

namespace Endpointry::Endpoints::Me::Contests::ID {

HttpRequest EligibleRecipes::request() const {
    HttpRequest request;
    request.method = HttpMethod::get;
    // The contest id goes in the path, so 5 gives /me/contests/5/eligible_recipes; the paging goes
    // in the query.
    request.path = "/me/contests/" + std::to_string(id) + "/eligible_recipes";
    appendPaginationQueryItems(request.queryItems, paginationParameters);
    return request;
}

} // namespace Endpointry::Endpoints::Me::Contests::ID
