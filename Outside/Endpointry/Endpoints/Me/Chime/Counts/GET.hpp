/*
 * Builds the GET request for the activity counts.
 */
#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/Chime.hpp"

namespace Endpointry::Endpoints::Me::Chime::Counts {

// The signed-in user's unchecked activity counts.
struct GET {
    using Response = Entityset::Chime;

    // Takes no input, so each call gives the same request.
    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        request.path = "/me/chime/counts";
        return request;
    }

    // With no members to compare, any two values are equal.
    friend bool operator==(const GET&, const GET&) = default;
};

} // namespace Endpointry::Endpoints::Me::Chime::Counts
