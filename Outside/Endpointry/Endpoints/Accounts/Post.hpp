#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Endpointry/Requirement.hpp"
#include "Outside/Entityset/AccessToken.hpp"
#include "Outside/Entityset/Account.hpp"

namespace Endpointry::Endpoints::Accounts {

// Registers a new account; the answer is the new user's access token.
struct Post {
    Entityset::Account accountParams{};
    Requirement requirement = Requirement::clientCredential;

    using Response = Entityset::AccessToken;

    HttpRequest request() const;

    friend bool operator==(const Post&, const Post&) = default;
};

} // namespace Endpointry::Endpoints::Accounts
