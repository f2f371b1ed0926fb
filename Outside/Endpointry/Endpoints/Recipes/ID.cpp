/*
 * Builds the GET for one recipe, with its id as the last path segment.
 */
#include "Outside/Endpointry/Endpoints/Recipes/ID.hpp"

#include <string>

namespace Endpointry::Endpoints::Recipes {

HttpRequest ID::request() const {
    HttpRequest request;
    request.method = HttpMethod::get;
    request.path = "/recipes/" + std::to_string(id);
    return request;
}

} // namespace Endpointry::Endpoints::Recipes
