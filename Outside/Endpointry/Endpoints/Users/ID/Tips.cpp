/*
 * Builds the GET for a page of one user's tips.
 */
#include "Outside/Endpointry/Endpoints/Users/ID/Tips.hpp"

#include "Outside/Endpointry/PaginationQueryItems.hpp"

#include <string>

namespace Endpointry::Endpoints::Users::ID {

HttpRequest Tips::request() const {
    HttpRequest request;
    request.method = HttpMethod::get;
    request.path = "/users/" + std::to_string(userId) + "/tips";
    // A query that is set but empty goes out as it is; nullopt sends none.
    if (query) request.queryItems.push_back({"query", *query});
    appendPaginationQueryItems(request.queryItems, parameters);
    return request;
}

} // namespace Endpointry::Endpoints::Users::ID
