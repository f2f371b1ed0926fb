/*
 * Builds the GET for one tip, with its id as the last path segment.
 */
#include "Outside/Endpointry/Endpoints/Tips/ID.hpp"

#include <string>

namespace Endpointry::Endpoints::Tips {

HttpRequest ID::request() const {
    HttpRequest request;
    request.method = HttpMethod::get;
    request.path = "/tips/" + std::to_string(id);
    return request;
}

} // namespace Endpointry::Endpoints::Tips
