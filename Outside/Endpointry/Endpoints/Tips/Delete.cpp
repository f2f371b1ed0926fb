/*
 * Builds the DELETE for one tip, on the same path that reads and replaces it.
 */
#include "Outside/Endpointry/Endpoints/Tips/Delete.hpp"

#include <string>

namespace Endpointry::Endpoints::Tips {

HttpRequest Delete::request() const {
    HttpRequest request;
    request.method = HttpMethod::delete_;
    request.path = "/tips/" + std::to_string(id);
    return request;
}

} // namespace Endpointry::Endpoints::Tips
