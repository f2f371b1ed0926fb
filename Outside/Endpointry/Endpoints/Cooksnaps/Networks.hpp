/*
 * Builds the GET request for a page of cooksnaps from followed people, in the same way as the
 * general cooksnap list but under its own path.
 */
#pragma once

#include "Outside/Endpointry/DTOs/CooksnapsResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Endpointry/PaginationQueryItems.hpp"
#include "Outside/Entityset/CursorPaginationParams.hpp"

namespace Endpointry::Endpoints::Cooksnaps {

// One cursor page of the cooksnaps of the people the signed-in user follows.
struct Networks {
    Entityset::CursorPaginationParams paginationParameters{};

    using Response = CooksnapsResultDTO;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        request.path = "/cooksnaps/networks";
        // The request names no user; it carries just the paging, added to the query items.
        appendPaginationQueryItems(request.queryItems, paginationParameters);
        return request;
    }

    friend bool operator==(const Networks&, const Networks&) = default;
};

} // namespace Endpointry::Endpoints::Cooksnaps
