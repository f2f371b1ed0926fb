/*
 * Builds the GET request for the referral reminder, which takes no inputs.
 */
#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/ReferralReminder.hpp"

namespace Endpointry::Endpoints::Me::Premium::ReferralReminder {

// The signed-in member's referral reminder.
struct GET {
    using Response = Entityset::ReferralReminder;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        // PATCH in this namespace uses the same path, so the method alone separates reading the
        // reminder from recording it as seen.
        request.path = "/me/premium/referral_reminder";
        return request;
    }

    friend bool operator==(const GET&, const GET&) = default;
};

} // namespace Endpointry::Endpoints::Me::Premium::ReferralReminder
