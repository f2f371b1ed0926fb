/*
 * Builds the requests of both the ordinary and the passive cooksnap reminders. Each request()
 * hands its path to the shared helpers: make sets method and path, and withRecipe adds a recipe
 * body on top of it. The ordinary dismissal is the exception, as it encodes its own value as the
 * body.
 */
#include "Outside/Endpointry/Detail/JSONBody.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/Dismissal.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/POST.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/Passive/Dismissal.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/Passive/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/Passive/POST.hpp"

namespace Endpointry::Endpoints::Me::CooksnapReminders {

namespace {

struct RecipeBody {
    std::int64_t recipeId;
    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("recipe_id", &RecipeBody::recipeId));
};

// Leaves the body unset, which is what the two GET requests send; callers with a payload fill it
// afterwards.
HttpRequest make(HttpMethod method, std::string path) {
    HttpRequest request;
    request.method = method;
    request.path = std::move(path);
    return request;
}

// Fixes the method to POST, so it doesn't suit other verbs.
HttpRequest withRecipe(std::string path, std::int64_t recipeId) {
    HttpRequest request = make(HttpMethod::post, std::move(path));
    request.body = detail::jsonBody(RecipeBody{recipeId});
    return request;
}

} // namespace

HttpRequest GET::request() const {
    return make(HttpMethod::get, "/me/cooksnap_reminders");
}

HttpRequest POST::request() const {
    return withRecipe("/me/cooksnap_reminders", recipeId);
}

HttpRequest Dismissal::request() const {
    HttpRequest request = make(HttpMethod::post, "/me/cooksnap_reminders/dismissals");
    // The dismissal value is the whole body, without a wrapper struct or a recipe id.
    request.body = detail::jsonBody(dismissal);
    return request;
}

HttpRequest Passive::GET::request() const {
    return make(HttpMethod::get, "/me/cooksnap_reminders/passive");
}

HttpRequest Passive::POST::request() const {
    return withRecipe("/me/cooksnap_reminders/passive", recipeId);
}

HttpRequest Passive::Dismissal::request() const {
    return withRecipe("/me/cooksnap_reminders/passive/dismissals", recipeId);
}

} // namespace Endpointry::Endpoints::Me::CooksnapReminders
