#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/Empty.hpp"

namespace Endpointry::Endpoints::Me::Premium::ReferralReminder {

// Records that the signed-in member has seen the referral reminder.
struct PATCH {
    using Response = Entityset::Empty;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::patch;
        request.path = "/me/premium/referral_reminder";
        return request;
    }

    friend bool operator==(const PATCH&, const PATCH&) = default;
};

} // namespace Endpointry::Endpoints::Me::Premium::ReferralReminder
