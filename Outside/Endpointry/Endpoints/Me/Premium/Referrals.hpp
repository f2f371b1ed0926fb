/*
 * Builds the GET request for the member's referrals, which takes no inputs.
 */
#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/PremiumReferral.hpp"

#include <vector>

namespace Endpointry::Endpoints::Me::Premium {

// The signed-in member's own referrals.
struct Referrals {
    using Response = std::vector<Entityset::PremiumReferral>;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        // No paging is sent, and the answer is decoded straight into a vector of referrals.
        request.path = "/me/premium/referrals";
        return request;
    }

    friend bool operator==(const Referrals&, const Referrals&) = default;
};

} // namespace Endpointry::Endpoints::Me::Premium
