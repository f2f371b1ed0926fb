#pragma once

#include "Outside/Endpointry/Endpoints/Recipes/ID.hpp"

namespace Endpointry::Endpoints::Recipes {

// The replies under a recipe's comments.
struct ID::Replies {
    struct ID {
        struct Preview {
            struct GET;
        };
    };
};

} // namespace Endpointry::Endpoints::Recipes
