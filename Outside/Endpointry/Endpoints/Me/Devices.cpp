/*
 * Builds the POST request that registers a device, turning both subscription sets into ordered
 * lists of texts for the JSON body.
 */
#include "Outside/Endpointry/Endpoints/Me/Devices.hpp"

#include "Outside/Endpointry/Detail/JSONBody.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <algorithm>
#include <vector>

namespace Endpointry::Endpoints::Me {

namespace {

// Filled by position in request(), so reordering the members would put values under the wrong
// keys.
struct Body {
    std::string token;
    std::string platform;
    std::vector<std::string> appBadgeSubscriptions;
    std::vector<std::string> pushNotificationSubscriptions;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("token", &Body::token), Foundation::key("platform", &Body::platform),
        Foundation::key("app_badge_subscriptions", &Body::appBadgeSubscriptions),
        Foundation::key("push_notification_subscriptions", &Body::pushNotificationSubscriptions));
};

} // namespace

HttpRequest Devices::request() const {
    std::vector<std::string> badges;
    badges.reserve(appBadgeSubscriptions.size());
    for (auto kind : appBadgeSubscriptions) badges.emplace_back(kind.rawValue());
    // A set has no order of its own; a sorted list keeps the body the same for the same sets.
    std::sort(badges.begin(), badges.end());

    HttpRequest request;
    request.method = HttpMethod::post;
    request.path = "/me/devices";
    // The platform is always sent as "ios". The push subscriptions need no sort, because std::set
    // already iterates in ascending order: a set of "b" and "a" is copied as "a", "b". Empty sets
    // give empty lists.
    request.body = detail::jsonBody(Body{token, "ios", std::move(badges),
                                         {pushNotificationSubscriptions.begin(), pushNotificationSubscriptions.end()}});
    return request;
}

} // namespace Endpointry::Endpoints::Me
