/*
 * Builds the POST request that enters a recipe in a contest.
 */
#include "Outside/Endpointry/Endpoints/Contests/ID/Entries/POST.hpp"

#include "Outside/Endpointry/Detail/JSONBody.hpp"

#include <string>

namespace Endpointry::Endpoints::Contests {

namespace {
struct Body {
    std::int64_t recipeId;
    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("recipe_id", &Body::recipeId));
};
} // namespace

// The two ids travel apart: with contestId 3 and recipeId 9 the path is /contests/3/entries and
// the body holds recipe_id 9.
HttpRequest ID::Entries::POST::request() const {
    HttpRequest request;
    request.method = HttpMethod::post;
    request.path = "/contests/" + std::to_string(contestId) + "/entries";
    request.body = detail::jsonBody(Body{recipeId});
    return request;
}

} // namespace Endpointry::Endpoints::Contests
