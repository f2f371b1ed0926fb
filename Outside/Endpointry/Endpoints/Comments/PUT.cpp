/*
 * Replaces a comment's text with a PUT to the comment's own path.
 */
#include "Outside/Endpointry/Endpoints/Comments/PUT.hpp"

#include "Outside/Endpointry/Detail/JSONBody.hpp"

namespace Endpointry::Endpoints::Comments {

namespace {
// Wraps the text so that it is sent as an object, {"body": "Tasty"}, and not as a bare JSON
// string.
struct Body {
    std::string body;
    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("body", &Body::body));
};
} // namespace

HttpRequest PUT::request() const {
    HttpRequest request;
    request.method = HttpMethod::put;
    request.path = "/comments/" + std::to_string(id);
    request.body = detail::jsonBody(Body{body});
    return request;
}

} // namespace Endpointry::Endpoints::Comments
