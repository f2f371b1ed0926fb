/*
 * Builds the GET for a page of a user's cooksnaps and defines the shape of its answer. The user's
 * id goes in the path, the search text and page go in the query string, and the nested Response
 * ties the JSON keys result and extra to its fields.
 */
#pragma once

#include "Outside/Endpointry/DTOs/CooksnapDTO.hpp"
#include "Outside/Endpointry/DTOs/OffsetPaginationExtraDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Endpointry/PaginationQueryItems.hpp"
#include "Outside/Entityset/OffsetPaginationParams.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry::Endpoints::Users::ID {

// One page of a user's cooksnaps, searched by a query (sent even when empty).
struct Cooksnaps {
    // The offset page as the API sends it.
    struct Response {
        std::vector<CooksnapDTO> result{};
        // May hold no value, so check it before reading the paging details.
        std::optional<OffsetPaginationExtraDTO> extra{};

        friend bool operator==(const Response&, const Response&) = default;

        static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("result", &Response::result),
                                                                  Foundation::key("extra", &Response::extra));
    };

    std::int64_t id = 0;
    std::string query{};
    Entityset::OffsetPaginationParams paginationParameters{};

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::get;
        request.path = "/users/" + std::to_string(id) + "/cooksnaps";
        // Added without a check, unlike in the bookmarks listing, which leaves out an empty query.
        request.queryItems.push_back({"query", query});
        appendPaginationQueryItems(request.queryItems, paginationParameters);
        return request;
    }

    friend bool operator==(const Cooksnaps&, const Cooksnaps&) = default;
};

} // namespace Endpointry::Endpoints::Users::ID
