#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/Empty.hpp"

#include <string>

namespace Endpointry::Endpoints::Me::ValidateUser {

// Asks whether a user handle is acceptable; the handle travels in the JSON body.
struct POST {
    std::string kitovaId{};

    using Response = Entityset::Empty;

    HttpRequest request() const;

    friend bool operator==(const POST&, const POST&) = default;
};

} // namespace Endpointry::Endpoints::Me::ValidateUser
