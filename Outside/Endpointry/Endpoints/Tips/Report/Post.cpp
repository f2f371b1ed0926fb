/*
 * Turns a tip report into a POST with a one-key JSON body that says whether to block the author
 * too.
 */
#include "Outside/Endpointry/Endpoints/Tips/Report/Post.hpp"

#include "Outside/Endpointry/Detail/JSONBody.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <string>

namespace Endpointry::Endpoints::Tips::Report {

namespace {

struct Body {
    bool blockUser = false;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("block_user", &Body::blockUser));
};

} // namespace

HttpRequest Post::request() const {
    HttpRequest request;
    request.method = HttpMethod::post;
    request.path = "/tips/" + std::to_string(id) + "/report";
    // The flag is passed on either way, so a plain report states false instead of going without a
    // body.
    request.body = detail::jsonBody(Body{blockUser});
    return request;
}

} // namespace Endpointry::Endpoints::Tips::Report
