/*
 * Builds the PUT request for a new access token, sending no body or query items.
 */
#include "Outside/Endpointry/Endpoints/Me/AccessToken/PUT.hpp"

namespace Endpointry::Endpoints::Me::AccessToken {

HttpRequest PUT::request() const {
    HttpRequest request;
    request.method = HttpMethod::put;
    request.path = "/me/access_token";
    return request;
}

} // namespace Endpointry::Endpoints::Me::AccessToken
