/*
 * Fetches a single comment by id and decodes it together with its metadata.
 */
#pragma once

#include "Outside/Endpointry/DTOs/CommentWithMetadataResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Comments {

// One comment with its reaction data.
struct GET {
    std::int64_t id = 0;

    using Response = CommentWithMetadataResultDTO;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        // The id becomes the last path segment, so 42 gives "/comments/42"; an unset id gives
        // "/comments/0".
        request.path = "/comments/" + std::to_string(id);
        return request;
    }

    friend bool operator==(const GET&, const GET&) = default;
};

} // namespace Endpointry::Endpoints::Comments
