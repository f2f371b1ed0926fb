#pragma once

#include "Outside/Endpointry/Endpoints/Contests/ID.hpp"
#include "Outside/Endpointry/Endpoints/Contests/ID/Entries/ContestEntry.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>

namespace Endpointry::Endpoints::Contests {

struct ID::Entries {
    // Enters one of the signed-in user's recipes in a challenge.
    struct POST {
        std::int64_t contestId = 0;
        std::int64_t recipeId = 0;

        using Response = ContestEntry;

        // POST /contests/<contestId>/entries with {"recipe_id": ...}.
        HttpRequest request() const;

        friend bool operator==(const POST&, const POST&) = default;
    };
};

} // namespace Endpointry::Endpoints::Contests
