#pragma once

#include "Outside/Endpointry/Endpoints/Comments/CommentResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Comments {

// Replaces a comment's body; answers the edited comment.
struct PUT {
    std::int64_t id = 0;
    std::string body{};

    using Response = CommentResultDTO;

    // PUT /comments/<id> with {"body": ...}.
    HttpRequest request() const;

    friend bool operator==(const PUT&, const PUT&) = default;
};

} // namespace Endpointry::Endpoints::Comments
