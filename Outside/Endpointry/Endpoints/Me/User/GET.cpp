/*
 * Builds the GET request for the signed-in user's record at /me.
 */
#include "Outside/Endpointry/Endpoints/Me/User/GET.hpp"

namespace Endpointry::Endpoints::Me::User {

HttpRequest GET::request() const {
    HttpRequest request;
    request.method = HttpMethod::get;
    request.path = "/me";
    return request;
}

} // namespace Endpointry::Endpoints::Me::User
