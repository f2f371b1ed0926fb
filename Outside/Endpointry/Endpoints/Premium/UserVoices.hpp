/*
 * Describes a GET on /premium/user_voices that takes no parameters and whose answer is typed as a
 * plain vector, with no paging details.
 */
#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/PremiumUserVoice.hpp"

#include <vector>

namespace Endpointry::Endpoints::Premium {

// What members say about the member programme.
struct UserVoices {
    using Response = std::vector<Entityset::PremiumUserVoice>;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        request.path = "/premium/user_voices";
        return request;
    }

    // Equal in every case, as the request has no fields.
    friend bool operator==(const UserVoices&, const UserVoices&) = default;
};

} // namespace Endpointry::Endpoints::Premium
