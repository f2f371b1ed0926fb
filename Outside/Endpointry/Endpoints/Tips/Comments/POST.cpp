/*
 * Turns a tip comment into a POST with a JSON body of one key.
 */
#include "Outside/Endpointry/Endpoints/Tips/Comments/POST.hpp"

#include "Outside/Endpointry/Detail/JSONBody.hpp"

namespace Endpointry::Endpoints::Tips::Comments {

namespace {
// Wraps the text so that it goes out under the key body, not as a bare JSON string.
struct Body {
    std::string body;
    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("body", &Body::body));
};
} // namespace

HttpRequest POST::request() const {
    HttpRequest request;
    request.method = HttpMethod::post;
    request.path = "/tips/" + std::to_string(id) + "/comments";
    request.body = detail::jsonBody(Body{body});
    return request;
}

} // namespace Endpointry::Endpoints::Tips::Comments
