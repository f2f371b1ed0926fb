#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/PrivateUser.hpp"

namespace Endpointry::Endpoints::Me::User {

// The signed-in user's own record.
struct GET {
    using Response = Entityset::PrivateUser;

    HttpRequest request() const;

    friend bool operator==(const GET&, const GET&) = default;
};

} // namespace Endpointry::Endpoints::Me::User
