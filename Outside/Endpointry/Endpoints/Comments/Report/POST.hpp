#pragma once

#include "Outside/Endpointry/Endpoints/Comments/CommentResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"

#include <cstdint>

namespace Endpointry::Endpoints::Comments::Report {

// Reports a comment, optionally blocking its author; answers the reported comment.
struct POST {
    std::int64_t id = 0;
    bool blockUser = false;

    using Response = CommentResultDTO;

    // POST /comments/<id>/report with {"block_user": ...}.
    HttpRequest request() const;

    friend bool operator==(const POST&, const POST&) = default;
};

} // namespace Endpointry::Endpoints::Comments::Report
