#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/AccessToken.hpp"

namespace Endpointry::Endpoints::Me::AccessToken {

// Exchanges the current access token for a new one.
struct PUT {
    using Response = Entityset::AccessToken;

    HttpRequest request() const;

    friend bool operator==(const PUT&, const PUT&) = default;
};

} // namespace Endpointry::Endpoints::Me::AccessToken
