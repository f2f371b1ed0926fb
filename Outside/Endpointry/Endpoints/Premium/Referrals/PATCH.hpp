#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/Empty.hpp"

#include <string>

namespace Endpointry::Endpoints::Premium::Referrals {

// Updates the status of a referral code (the member has used it).
struct PATCH {
    std::string referralCode{};

    using Response = Entityset::Empty;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::patch;
        request.path = "/premium/referrals";
        request.queryItems.push_back({"referral_code", referralCode});
        return request;
    }

    friend bool operator==(const PATCH&, const PATCH&) = default;
};

} // namespace Endpointry::Endpoints::Premium::Referrals
