/*
 * Builds the DELETE on a recipe's bookmark path, the same path that saving uses with PUT, so the
 * method alone tells the two apart.
 */
#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Entityset/Empty.hpp"

#include <cstdint>
#include <string>

namespace Endpointry::Endpoints::Recipes::Bookmark {

// Removes a recipe from the signed-in user's saved recipes.
struct Delete {
    // The recipe's id, not a bookmark's: id 42 gives /recipes/42/bookmark.
    std::int64_t id = 0;

    using Response = Entityset::Empty;

    HttpRequest request() const {
        HttpRequest request;
        request.method = HttpMethod::delete_;
        request.path = "/recipes/" + std::to_string(id) + "/bookmark";
        return request;
    }

    friend bool operator==(const Delete&, const Delete&) = default;
};

} // namespace Endpointry::Endpoints::Recipes::Bookmark
