/*
 * Builds the POST request that reports a comment, naming the comment in the path and sending the
 * block choice as JSON.
 */
#include "Outside/Endpointry/Endpoints/Comments/Report/POST.hpp"

#include "Outside/Endpointry/Detail/JSONBody.hpp"

#include <string>

namespace Endpointry::Endpoints::Comments::Report {

namespace {
// Maps blockUser to the snake_case key block_user for jsonBody.
struct Body {
    bool blockUser;
    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("block_user", &Body::blockUser));
};
} // namespace

HttpRequest POST::request() const {
    HttpRequest request;
    request.method = HttpMethod::post;
    request.path = "/comments/" + std::to_string(id) + "/report";
    request.body = detail::jsonBody(Body{blockUser});
    return request;
}

} // namespace Endpointry::Endpoints::Comments::Report
