/*
 * Bundles the sign-in parameters, the credential the request needs and the type its answer decodes
 * into.
 */
#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Endpointry/Requirement.hpp"
#include "Outside/Entityset/AuthorizationParams.hpp"
#include "Outside/Entityset/AuthorizationResult.hpp"

namespace Endpointry::Endpoints::Authorizations {

// Signs a user in.
struct Post {
    Entityset::AuthorizationParams parameters{};
    // The client credential is the default; request() copies whatever is set here into the
    // HttpRequest.
    Requirement requirement = Requirement::clientCredential;

    using Response = Entityset::AuthorizationResult;

    HttpRequest request() const;

    friend bool operator==(const Post&, const Post&) = default;
};

} // namespace Endpointry::Endpoints::Authorizations
