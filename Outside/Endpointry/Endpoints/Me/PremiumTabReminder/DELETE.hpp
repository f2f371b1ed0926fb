#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/Empty.hpp"

namespace Endpointry::Endpoints::Me::PremiumTabReminder {

// Removes the member tab's reminder of the signed-in user.
struct DELETE {
    using Response = Entityset::Empty;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::delete_;
        request.path = "/me/premium_tab_reminder";
        return request;
    }

    friend bool operator==(const DELETE&, const DELETE&) = default;
};

} // namespace Endpointry::Endpoints::Me::PremiumTabReminder
