#pragma once

#include "Outside/Endpointry/Endpoints/Comments/CommentResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>
#include <string>

// Tips::ID is an endpoint struct of its own, so the endpoints under one tip live in the namespace
// Tips::Comments and Tips::Replies.
namespace Endpointry::Endpoints::Tips::Comments {

// Posts a comment on a tip: a body only, never a label, a photo or feed sharing.
struct POST {
    std::int64_t id = 0;
    std::string body{};

    using Response = CommentResultDTO;

    // POST /tips/<id>/comments with {"body": ...}.
    HttpRequest request() const;

    friend bool operator==(const POST&, const POST&) = default;
};

} // namespace Endpointry::Endpoints::Tips::Comments
