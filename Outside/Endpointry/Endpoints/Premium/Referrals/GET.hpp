/*
 * Turns a referral code into a GET on /premium/referrals, with the code carried in the query
 * string and not in the path.
 */
#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/PremiumReferral.hpp"

#include <string>

namespace Endpointry::Endpoints::Premium::Referrals {

// The referral behind a referral code.
struct GET {
    std::string referralCode{};

    using Response = Entityset::PremiumReferral;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        request.path = "/premium/referrals";
        // The item is added whatever the code holds, so an empty code still sends referral_code.
        request.queryItems.push_back({"referral_code", referralCode});
        return request;
    }

    friend bool operator==(const GET&, const GET&) = default;
};

} // namespace Endpointry::Endpoints::Premium::Referrals
