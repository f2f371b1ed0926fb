#pragma once

#include "Outside/Endpointry/Endpoints/Recipes/ID.hpp"

namespace Endpointry::Endpoints::Recipes {

// The comments of one recipe.
struct ID::Comments {
    struct GET;
    struct POST;
};

} // namespace Endpointry::Endpoints::Recipes
