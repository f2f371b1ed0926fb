/*
 * Builds the GET request for a page of cooksnaps, with a fixed path and the paging passed as query
 * items.
 */
#pragma once

#include "Outside/Endpointry/DTOs/CooksnapsResultDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Endpointry/PaginationQueryItems.hpp"
#include "Outside/Entityset/CursorPaginationParams.hpp"

namespace Endpointry::Endpoints::Cooksnaps {

// One cursor page of the latest cooksnaps.
struct GET {
    // The request's sole input; changing it moves to another page while the path stays /cooksnaps.
    Entityset::CursorPaginationParams paginationParameters{};

    using Response = CooksnapsResultDTO;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        request.path = "/cooksnaps";
        appendPaginationQueryItems(request.queryItems, paginationParameters);
        return request;
    }

    friend bool operator==(const GET&, const GET&) = default;
};

} // namespace Endpointry::Endpoints::Cooksnaps
