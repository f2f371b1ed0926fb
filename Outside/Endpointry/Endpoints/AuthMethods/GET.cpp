/*
 * Builds a plain GET of "/auth_methods", leaving query, body and requirement at HttpRequest's
 * defaults.
 */
#include "Outside/Endpointry/Endpoints/AuthMethods/GET.hpp"

namespace Endpointry::Endpoints::AuthMethods {

HttpRequest GET::request() const {
    HttpRequest request;
    request.method = HttpMethod::get;
    request.path = "/auth_methods";
    return request;
}

} // namespace Endpointry::Endpoints::AuthMethods
