/*
 * Turns a recipe comment into a POST whose JSON body is built from a private struct, which keeps
 * the request's key names apart from the endpoint's own fields.
 */
#include "Outside/Endpointry/Endpoints/Recipes/ID/Comments/POST.hpp"

#include "Outside/Endpointry/Detail/JSONBody.hpp"

namespace Endpointry::Endpoints::Recipes {

namespace {
// Filled by position in request(), so the field order here has to match the order of the values
// there.
struct Body {
    std::string body;
    std::optional<std::string> label;
    std::optional<Foundation::Data> image;
    bool shareToFeed;
    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("body", &Body::body), Foundation::key("label", &Body::label),
        Foundation::key("image", &Body::image), Foundation::key("share_to_feed", &Body::shareToFeed));
};
} // namespace

HttpRequest ID::Comments::POST::request() const {
    HttpRequest request;
    request.method = HttpMethod::post;
    request.path = "/recipes/" + std::to_string(recipeId) + "/comments";
    std::optional<std::string> labelText;
    // The label travels as its raw text; with no label, labelText stays without a value.
    if (label) labelText = std::string(label->rawValue());
    request.body = detail::jsonBody(Body{body, std::move(labelText), image, shareToFeed});
    return request;
}

} // namespace Endpointry::Endpoints::Recipes
