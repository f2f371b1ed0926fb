/*
 * Builds the POST that creates a tip, with the whole edit encoded as the JSON body.
 */
#include "Outside/Endpointry/Endpoints/Tips/Post.hpp"

#include "Outside/Endpointry/Detail/JSONBody.hpp"

namespace Endpointry::Endpoints::Tips {

HttpRequest Post::request() const {
    HttpRequest request;
    request.method = HttpMethod::post;
    request.path = "/tips";
    request.body = detail::jsonBody(tipEdit);
    return request;
}

} // namespace Endpointry::Endpoints::Tips
