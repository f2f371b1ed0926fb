#pragma once

#include "Outside/Endpointry/DTOs/AuthMethodsConfigResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

namespace Endpointry::Endpoints::AuthMethods {

// The sign-up and log-in methods the server offers.
struct GET {
    using Response = AuthMethodsConfigResultDTO;

    HttpRequest request() const;

    friend bool operator==(const GET&, const GET&) = default;
};

} // namespace Endpointry::Endpoints::AuthMethods
