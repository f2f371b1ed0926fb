/*
 * Builds the GET for the tips listing, adding the query and order only when they are set.
 */
#include "Outside/Endpointry/Endpoints/Tips/Get.hpp"

#include "Outside/Endpointry/PaginationQueryItems.hpp"

namespace Endpointry::Endpoints::Tips {

HttpRequest Get::request() const {
    HttpRequest request;
    request.method = HttpMethod::get;
    request.path = "/tips";
    // A query that is set but empty is still sent; only nullopt leaves it out.
    if (query) request.queryItems.push_back({"query", *query});
    if (order) {
        switch (*order) {
        case Order::recent:
            request.queryItems.push_back({"order", "recent"});
            break;
        }
    }
    appendPaginationQueryItems(request.queryItems, paginationParameters);
    return request;
}

} // namespace Endpointry::Endpoints::Tips
