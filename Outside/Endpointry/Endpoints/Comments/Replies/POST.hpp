#pragma once

#include "Outside/Endpointry/Endpoints/Comments/CommentResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Comments::Replies {

// Replies to a comment; answers the posted reply.
struct POST {
    std::int64_t id = 0;
    std::string body{};
    bool shareToFeed = false;

    using Response = CommentResultDTO;

    // POST /comments/<id>/replies with {"body": ..., "share_to_feed": ...}.
    HttpRequest request() const;

    friend bool operator==(const POST&, const POST&) = default;
};

} // namespace Endpointry::Endpoints::Comments::Replies
