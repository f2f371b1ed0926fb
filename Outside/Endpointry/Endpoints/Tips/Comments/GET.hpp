/*
 * Builds the GET for a page of one tip's comments: the id goes in the path and the cursor
 * parameters become query items. The answer has the same type as a page of a recipe's comments.
 */
#pragma once

#include "Outside/Endpointry/DTOs/CommentsResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Endpointry/PaginationQueryItems.hpp"
#include "Outside/Entityset/CursorPaginationParams.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Tips::Comments {

// One cursor page of a tip's comments; tips have no comment labels.
struct GET {
    // The tip's id, not a comment's: id 7 gives /tips/7/comments.
    std::int64_t id = 0;
    Entityset::CursorPaginationParams paginationParameters{};

    using Response = CommentsResultDTO;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        request.path = "/tips/" + std::to_string(id) + "/comments";
        appendPaginationQueryItems(request.queryItems, paginationParameters);
        return request;
    }

    friend bool operator==(const GET&, const GET&) = default;
};

} // namespace Endpointry::Endpoints::Tips::Comments
