#pragma once

#include "Outside/Endpointry/Endpoints/Comments/CommentResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Comments {

// Deletes a comment (a cooksnap is one too); answers the deleted comment.
struct DELETE {
    std::int64_t id = 0;

    using Response = CommentResultDTO;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::delete_;
        request.path = "/comments/" + std::to_string(id);
        return request;
    }

    friend bool operator==(const DELETE&, const DELETE&) = default;
};

} // namespace Endpointry::Endpoints::Comments
