/*
 * Turns sign-in parameters into a POST to "/authorizations" with a JSON body; an encoding error
 * leaves request() as an exception, before anything is sent.
 */
#include "Outside/Endpointry/Endpoints/Authorizations/Post.hpp"

#include "Outside/Endpointry/Detail/JSONBody.hpp"

namespace Endpointry::Endpoints::Authorizations {

HttpRequest Post::request() const {
    HttpRequest request;
    request.method = HttpMethod::post;
    request.path = "/authorizations";
    request.body = detail::jsonBody(parameters);
    request.requirement = requirement;
    return request;
}

} // namespace Endpointry::Endpoints::Authorizations
