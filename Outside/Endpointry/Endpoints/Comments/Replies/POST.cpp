/*
 * Builds the POST request for a reply, with the comment's id in the path and the text and feed
 * choice in a JSON body.
 */
#include "Outside/Endpointry/Endpoints/Comments/Replies/POST.hpp"

#include "Outside/Endpointry/Detail/JSONBody.hpp"

namespace Endpointry::Endpoints::Comments::Replies {

namespace {
// The members' order matters, because request() fills them by position; codingKeys sets the JSON
// names.
struct Body {
    std::string body;
    bool shareToFeed;
    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("body", &Body::body),
                                                              Foundation::key("share_to_feed", &Body::shareToFeed));
};
} // namespace

HttpRequest POST::request() const {
    HttpRequest request;
    request.method = HttpMethod::post;
    request.path = "/comments/" + std::to_string(id) + "/replies";
    request.body = detail::jsonBody(Body{body, shareToFeed});
    return request;
}

} // namespace Endpointry::Endpoints::Comments::Replies
