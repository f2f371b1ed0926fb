#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/PremiumTabReminder.hpp"

namespace Endpointry::Endpoints::Me::PremiumTabReminder {

// Whether the member tab's reminder is to be shown to the signed-in user.
struct GET {
    using Response = Entityset::PremiumTabReminder;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        request.path = "/me/premium_tab_reminder";
        return request;
    }

    friend bool operator==(const GET&, const GET&) = default;
};

} // namespace Endpointry::Endpoints::Me::PremiumTabReminder
