/*
 * Describes the request that reads one tip by its id, answered by the same type as deleting or
 * editing it.
 */
#pragma once

#include "Outside/Endpointry/DTOs/TipResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>

namespace Endpointry::Endpoints::Tips {

// One published tip.
struct ID {
    std::int64_t id = 0;

    using Response = TipResultDTO;

    HttpRequest request() const;

    friend bool operator==(const ID&, const ID&) = default;
};

} // namespace Endpointry::Endpoints::Tips
