#pragma once

#include "Outside/Endpointry/DTOs/RecipeResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>

namespace Endpointry::Endpoints::Recipes {

// One published recipe. The endpoints under a recipe are declared here and defined in their own
// files (Recipes/ID/...).
struct ID {
    struct Comments;
    struct Replies;

    std::int64_t id = 0;

    using Response = RecipeResultDTO;

    HttpRequest request() const;

    friend bool operator==(const ID&, const ID&) = default;
};

} // namespace Endpointry::Endpoints::Recipes
