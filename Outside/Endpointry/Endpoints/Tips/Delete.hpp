#pragma once

#include "Outside/Endpointry/DTOs/TipResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>

namespace Endpointry::Endpoints::Tips {

// Deletes a published tip; the answer is the deleted tip.
struct Delete {
    std::int64_t id = 0;

    using Response = TipResultDTO;

    HttpRequest request() const;

    friend bool operator==(const Delete&, const Delete&) = default;
};

} // namespace Endpointry::Endpoints::Tips
