/*
 * Builds the GET for a preview of the thread that holds one reply, from the tip's id and the
 * reply's.
 */
#pragma once

#include "Outside/Endpointry/Endpoints/Comments/CommentResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Tips::Replies::Preview {

// The thread of a tip comment around one reply.
struct GET {
    std::int64_t tipId = 0;
    // The reply's id, not the root comment's: tip 7 and reply 12 give /tips/7/replies/12/preview.
    std::int64_t commentId = 0;

    using Response = CommentResultDTO;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        request.path = "/tips/" + std::to_string(tipId) + "/replies/" + std::to_string(commentId) + "/preview";
        return request;
    }

    friend bool operator==(const GET&, const GET&) = default;
};

} // namespace Endpointry::Endpoints::Tips::Replies::Preview
