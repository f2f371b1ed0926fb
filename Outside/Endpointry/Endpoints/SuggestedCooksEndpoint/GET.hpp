#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/SuggestedCooksResponse.hpp"

namespace Endpointry::Endpoints::SuggestedCooksEndpoint {

// The cooks the server suggests that the user follows.
struct GET {
    using Response = Entityset::SuggestedCooksResponse;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        request.path = "/suggested_cooks";
        return request;
    }

    friend bool operator==(const GET&, const GET&) = default;
};

} // namespace Endpointry::Endpoints::SuggestedCooksEndpoint
