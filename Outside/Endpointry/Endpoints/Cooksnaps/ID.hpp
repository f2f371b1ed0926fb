/*
 * Builds the GET request for a single cooksnap from its id.
 */
#pragma once

#include "Outside/Endpointry/DTOs/CooksnapResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Cooksnaps {

// One cooksnap.
struct ID {
    std::int64_t id = 0;

    using Response = CooksnapResultDTO;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        // The id becomes the last path segment, so 15 gives /cooksnaps/15; no query items are
        // added.
        request.path = "/cooksnaps/" + std::to_string(id);
        return request;
    }

    friend bool operator==(const ID&, const ID&) = default;
};

} // namespace Endpointry::Endpoints::Cooksnaps
