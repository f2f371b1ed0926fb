#pragma once

#include "Outside/Endpointry/DTOs/ContestResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>

namespace Endpointry::Endpoints::Contests {

// One challenge. The endpoints under it are declared here and defined in their own files.
struct ID {
    struct Entries;

    std::int64_t id = 0;

    using Response = ContestResultDTO;

    HttpRequest request() const;

    friend bool operator==(const ID&, const ID&) = default;
};

} // namespace Endpointry::Endpoints::Contests
