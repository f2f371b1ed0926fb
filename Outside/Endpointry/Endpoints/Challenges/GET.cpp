/*
 * Builds the GET for a page of challenges; the shared pagination helper adds the paging parameters
 * to the request's query items.
 */
#include "Outside/Endpointry/Endpoints/Challenges/GET.hpp"

#include "Outside/Endpointry/PaginationQueryItems.hpp"

namespace Endpointry::Endpoints::Challenges {

HttpRequest GET::request() const {
    HttpRequest request;
    request.method = HttpMethod::get;
    request.path = "/challenges";
    appendPaginationQueryItems(request.queryItems, paginationParameters);
    return request;
}

} // namespace Endpointry::Endpoints::Challenges
