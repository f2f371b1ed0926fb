/*
 * Builds the registration POST with the account as its JSON body; throws if the account cannot be
 * encoded.
 */
#include "Outside/Endpointry/Endpoints/Accounts/Post.hpp"

#include "Outside/Endpointry/Detail/JSONBody.hpp"

namespace Endpointry::Endpoints::Accounts {

HttpRequest Post::request() const {
    HttpRequest request;
    request.method = HttpMethod::post;
    request.path = "/accounts";
    request.body = detail::jsonBody(accountParams);
    // Passes on the caller's choice of credential.
    request.requirement = requirement;
    return request;
}

} // namespace Endpointry::Endpoints::Accounts
