/*
 * Builds a GET for /premium/proven_recipes that takes no parameters, and names through Response
 * the type of its answer.
 */
#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/ProvenRecipes.hpp"

namespace Endpointry::Endpoints::Premium {

// The member programme's proven recipes.
struct ProvenRecipes {
    using Response = Entityset::ProvenRecipes;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        request.path = "/premium/proven_recipes";
        return request;
    }

    // There are no fields to compare, so two values are equal in every case.
    friend bool operator==(const ProvenRecipes&, const ProvenRecipes&) = default;
};

} // namespace Endpointry::Endpoints::Premium
