/*
 * Builds the PUT for one tip: the id goes in the path, the whole edit in the JSON body.
 */
#include "Outside/Endpointry/Endpoints/Tips/Put.hpp"

#include "Outside/Endpointry/Detail/JSONBody.hpp"

#include <string>

namespace Endpointry::Endpoints::Tips {

HttpRequest Put::request() const {
    HttpRequest request;
    request.method = HttpMethod::put;
    request.path = "/tips/" + std::to_string(id);
    request.body = detail::jsonBody(tipEdit);
    return request;
}

} // namespace Endpointry::Endpoints::Tips
