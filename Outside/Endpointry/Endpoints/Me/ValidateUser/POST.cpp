/*
 * Builds the POST request that checks a user handle, sent as JSON.
 */
#include "Outside/Endpointry/Endpoints/Me/ValidateUser/POST.hpp"

#include "Outside/Endpointry/Detail/JSONBody.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

namespace Endpointry::Endpoints::Me::ValidateUser {

namespace {

// Maps kitovaId to the key kitova_id; the handle stays out of the path, so it needs no URL
// escaping.
struct Body {
    std::string kitovaId;
    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("kitova_id", &Body::kitovaId));
};

} // namespace

HttpRequest POST::request() const {
    HttpRequest request;
    request.method = HttpMethod::post;
    request.path = "/me/validate_user";
    request.body = detail::jsonBody(Body{kitovaId});
    return request;
}

} // namespace Endpointry::Endpoints::Me::ValidateUser
