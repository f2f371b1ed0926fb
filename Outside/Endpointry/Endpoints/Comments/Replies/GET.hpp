/*
 * Turns a comment id and a cursor position into a GET request whose path names the comment and
 * whose query items carry the paging.
 */
#pragma once

#include "Outside/Endpointry/DTOs/CommentRepliesResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Endpointry/PaginationQueryItems.hpp"
#include "Outside/Entityset/CursorPaginationParams.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Comments::Replies {

// One cursor page of a comment's replies.
struct GET {
    // Written into the path in decimal, so 42 gives /comments/42/replies.
    std::int64_t id = 0;
    Entityset::CursorPaginationParams paginationParameters{};

    using Response = CommentRepliesResultDTO;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        request.path = "/comments/" + std::to_string(id) + "/replies";
        appendPaginationQueryItems(request.queryItems, paginationParameters);
        return request;
    }

    // Two requests are equal when both the comment id and the paging match.
    friend bool operator==(const GET&, const GET&) = default;
};

} // namespace Endpointry::Endpoints::Comments::Replies
