/*
 * Builds the GET request for a single contest, so id 7 asks for /contests/7.
 */
#include "Outside/Endpointry/Endpoints/Contests/ID.hpp"

#include <string>

namespace Endpointry::Endpoints::Contests {

HttpRequest ID::request() const {
    HttpRequest request;
    request.method = HttpMethod::get;
    request.path = "/contests/" + std::to_string(id);
    return request;
}

} // namespace Endpointry::Endpoints::Contests
